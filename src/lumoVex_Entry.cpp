/*
 * lumoVex_Entry.cpp --
 *   The frame of a text entry: "Entry.field", painted by the hidden
 *   GtkEntry as a GTK entry shadow, with the entry style's thickness as its
 *   padding.  No layout: every layout naming "Entry.field" (the parent
 *   theme's for ttk::entry among them) resolves to it.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} EntryFieldElement;

static Ttk_ElementOptionSpec EntryFieldElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/*
 * GtkEntry with "interior-focus" FALSE draws its focus line outside the
 * frame and reserves room for it whether it has focus or not; the width it
 * reserves on each side.
 */
static int ExteriorFocusWidth(GtkWidget *entry) {
    gboolean interiorFocus = TRUE;
    gint focusLineWidth = 1;
    gtk_widget_style_get(entry, "interior-focus", &interiorFocus, "focus-line-width",
                         &focusLineWidth, NULL);
    return interiorFocus ? 0 : LumoVex_Metric(focusLineWidth);
}

/* The entry's own style, not its window's: GTK themes commonly give entries
 * a thicker frame than other widgets.  The text starts where GtkEntry
 * draws it: inside the frame, any exterior focus line and the inner
 * border. */
static void EntryFieldElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                      Ttk_Padding *paddingPtr) {
    GtkWidget *entry = LumoVex_SizingWidget(clientData, LumoVex_GetEntry);
    if (entry == NULL || entry->style == NULL) {
        return;
    }
    int focus = ExteriorFocusWidth(entry);
    int x = entry->style->xthickness + focus, y = entry->style->ythickness + focus;
    GtkBorder inner = LumoVex_EntryInnerBorder(entry);
    *paddingPtr = LumoVex_MetricPadding(x + LumoVex_Metric(inner.left),
                                        y + LumoVex_Metric(inner.top),
                                        x + LumoVex_Metric(inner.right),
                                        y + LumoVex_Metric(inner.bottom));
}

/*
 * GtkEntry knows only sensitive and insensitive: a read-only entry is an
 * ordinary one that refuses edits.  Its frame is painted in the normal
 * state, unless the theme sets "state-hint", which asks for the active
 * state while the entry has focus; its text window likewise, but in the
 * widget's own state without the hint.  The shadow is GtkEntry's default
 * shadow type, GTK_SHADOW_IN.
 */
static GtkStateType EntryWidgetState(Ttk_State state) {
    return (state & TTK_STATE_DISABLED) ? GTK_STATE_INSENSITIVE : GTK_STATE_NORMAL;
}

static GtkStateType HintedState(GtkWidget *entry, Ttk_State state, GtkStateType plain) {
    gboolean stateHint = FALSE;
    gtk_widget_style_get(entry, "state-hint", &stateHint, NULL);
    if (!stateHint) {
        return plain;
    }
    return (state & TTK_STATE_FOCUS) ? GTK_STATE_ACTIVE : EntryWidgetState(state);
}

/*
 * Not the frame's normal fill (NOTE-FRESH-PIXMAP): the entry's own window
 * background, its base colour, goes down first.  The text area comes last, as in a real entry, whose text
 * window lies over the inner edge of the frame (some themes draw an inner
 * shadow there).  A focused entry with an exterior focus line draws its
 * frame inset by the line's width and the line round it, as GtkEntry does;
 * unfocused, the frame fills the box.
 */
static void PaintEntryField(LumoVex_Paint &p) {
    LumoVex_MirrorSensitivity(p.widget, p.state);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    GtkStateType widgetState = EntryWidgetState(p.state);
    GtkStateType frameState = HintedState(p.widget, p.state, GTK_STATE_NORMAL);
    GtkStateType textState = HintedState(p.widget, p.state, widgetState);
    int focus = (p.state & TTK_STATE_FOCUS) ? ExteriorFocusWidth(p.widget) : 0;
    LumoVex_PaintEntryWindow(p, p.widget, widgetState);
    gtk_paint_shadow(style, p.pixmap, frameState, GTK_SHADOW_IN, NULL, p.widget, "entry",
                     focus, focus, p.width - 2 * focus, p.height - 2 * focus);
    LumoVex_PaintEntryTextAreaInset(p, p.widget, textState, ExteriorFocusWidth(p.widget),
                                    focus);
    if (focus > 0) {
        gtk_paint_focus(style, p.pixmap, widgetState, NULL, p.widget, "entry", 0, 0, p.width,
                        p.height);
    }
}

static const LumoVex_ElementLook FieldLook = {
    LumoVex_GetEntry, PaintEntryField, LumoVex_DescribeNothing, LUMOVEX_MIRROR_FOCUS, 0
};

static void EntryFieldElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                  Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, FieldLook);
}

static Ttk_ElementSpec EntryFieldElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(EntryFieldElement),
    EntryFieldElementOptions,
    EntryFieldElementGeometry,
    EntryFieldElementDraw
};

int LumoVex_Init_Entry(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Entry.field", &EntryFieldElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    return TCL_OK;
}
