/*
 * lumoVex_Gtk2Entry.cpp --
 *   A text entry's frame in GTK 2: painted by the hidden GtkEntry as a
 *   GTK entry shadow, with the entry style's thickness as its padding; and
 *   the entry's base, which the combo box and spin box entries share.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/*
 * GtkEntry with "interior-focus" FALSE draws its focus line outside the
 * frame and reserves room for it whether it has focus or not; the width it
 * reserves on each side.  It calls the focus painter on focus even when
 * that width is 0: Industrial sets a line width of 0 and its engine draws
 * a frame of its own there.
 */
static bool HasExteriorFocus(GtkWidget *entry) {
    gboolean interiorFocus = TRUE;
    gtk_widget_style_get(entry, "interior-focus", &interiorFocus, NULL);
    return !interiorFocus;
}

static int ExteriorFocusWidth(GtkWidget *entry) {
    gint focusLineWidth = 1;
    gtk_widget_style_get(entry, "focus-line-width", &focusLineWidth, NULL);
    return HasExteriorFocus(entry) ? LumoVex_Metric(focusLineWidth) : 0;
}

/* The entry's own style, not its window's: GTK themes commonly give entries
 * a thicker frame than other widgets.  The text starts where GtkEntry
 * draws it: inside the frame, any exterior focus line and the inner
 * border. */
static void EntryFieldSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    GtkWidget *entry = s.widget;
    if (entry->style == NULL) {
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
 * widget's own state without the hint (LumoVex_EntryStates,
 * LumoVex_EntryHintStates).  The shadow is GtkEntry's default shadow
 * type, GTK_SHADOW_IN.
 */
static GtkStateType EntryWidgetState(Ttk_State state) {
    return LumoVex_PartGtkState(LumoVex_EntryStates, state);
}

static GtkStateType HintedState(GtkWidget *entry, Ttk_State state, GtkStateType plain) {
    gboolean stateHint = FALSE;
    gtk_widget_style_get(entry, "state-hint", &stateHint, NULL);
    if (!stateHint) {
        return plain;
    }
    return LumoVex_PartGtkState(LumoVex_EntryHintStates, state);
}

/* The entry's own style: themes commonly give entries their own colours
 * and thickness. */
static GtkStyle *EntryStyle(const LumoVex_Paint &p, GtkWidget *entry) {
    return entry && entry->style ? entry->style : p.style;
}

/*
 * GtkEntry's window sets its background, under the frame, to the base
 * colour of its state (not bg); the frame goes over it, inset by a focus
 * line drawn outside it; the text area comes last, as in a real entry,
 * whose text window lies over the inner edge of the frame (some themes
 * draw an inner shadow there).  GtkEntry centres the text window in its
 * window less the focus line it draws, so that the text moves up by the
 * line's width on focus.
 */
void LumoVex_PaintEntryBase(const LumoVex_Paint &p, GtkWidget *entry, GdkRectangle area,
                            int focusRoom, int focusDrawn, bool focusLine) {
    GtkStyle *style = EntryStyle(p, entry);
    GtkStateType widgetState = EntryWidgetState(p.state);
    gdk_draw_rectangle(p.pixmap, style->base_gc[widgetState], TRUE, area.x, area.y, area.width,
                       area.height);
    gtk_paint_shadow(style, p.pixmap, HintedState(entry, p.state, GTK_STATE_NORMAL),
                     GTK_SHADOW_IN, NULL, entry, "entry", area.x + focusDrawn,
                     area.y + focusDrawn, area.width - 2 * focusDrawn,
                     area.height - 2 * focusDrawn);
    if (focusLine) {
        gtk_paint_focus(style, p.pixmap, p.gtkState, NULL, entry, "entry", area.x, area.y,
                        area.width, area.height);
    }
    int x = style->xthickness + focusRoom;
    int h = area.height - 2 * (style->ythickness + focusRoom);
    int y = (area.height - 2 * focusDrawn) / 2 - h / 2;
    int w = area.width - 2 * x;
    if (w > 0 && h > 0) {
        gtk_paint_flat_box(style, p.pixmap, HintedState(entry, p.state, widgetState),
                           GTK_SHADOW_NONE, NULL, entry, "entry_bg", area.x + x, area.y + y, w,
                           h);
    }
}

/* Not the frame's normal fill (NOTE-FRESH-PIXMAP): the entry's own base.
 * A focused entry with an exterior focus line draws its frame inset by the
 * line's width and the line round it, as GtkEntry does, whatever that
 * width, under its text area; unfocused, the frame fills the box. */
static void PaintEntryField(LumoVex_Paint &p) {
    LumoVex_MirrorSensitivity(p.widget, p.state);
    bool focused = (p.state & TTK_STATE_FOCUS) && HasExteriorFocus(p.widget);
    int room = ExteriorFocusWidth(p.widget);
    GdkRectangle area = {0, 0, p.width, p.height};
    LumoVex_PaintEntryBase(p, p.widget, area, room, focused ? room : 0, focused);
}

const LumoVex_Gtk2PartRow LumoVex_Gtk2EntryParts[] = {
    {LumoVex_Part::Entry,
     {LumoVex_GetEntry, PaintEntryField, LumoVex_DescribeNothing, LUMOVEX_MIRROR_FOCUS,
      LumoVex_EntryStates, NULL},
     EntryFieldSize, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
