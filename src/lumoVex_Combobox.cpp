/*
 * lumoVex_Combobox.cpp --
 *   Combobox field and drop-down arrow.  A read-only or disabled combobox
 *   looks like a GTK combo box without an entry (a button, painted by the
 *   hidden GtkComboBox); an editable one like a combo box with an entry
 *   (an entry frame, painted by the hidden GtkComboBoxEntry).
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} ComboboxElement;

static Ttk_ElementOptionSpec ComboboxFieldElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec ComboboxArrowElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static int HasButtonLook(Ttk_State state) {
    return (state & (TTK_STATE_DISABLED | TTK_STATE_READONLY)) != 0;
}

static LumoVex_WidgetGetter *LookWidget(Ttk_State state) {
    return HasButtonLook(state) ? LumoVex_GetCombobox : LumoVex_GetComboboxEntry;
}

/* Maps the state with the look's sections and mirrors focus on its widget. */
static GtkStateType LookState(const LumoVex_Paint &p, GtkShadowType &gtkShadow) {
    unsigned int sections = LUMOVEX_SECTION_ALL | (HasButtonLook(p.state)
                                                       ? LUMOVEX_SECTION_BUTTONS
                                                       : LUMOVEX_SECTION_ENTRY);
    GtkStateType gtkState;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow, sections);
    LumoVex_MirrorFocus(p.widget, p.state);
    return gtkState;
}

/* ---- field ---- */

static void ComboboxFieldElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                         Ttk_Padding *paddingPtr) {
    if (!LumoVex_GtkInitialised()) {
        return;
    }
    GtkWidget *entry = LumoVex_GetComboboxEntry((LumoVex_WidgetCache *)clientData);
    if (entry == NULL) {
        return;
    }
    *paddingPtr = LumoVex_ThicknessPadding(entry->style);
}

static void PaintButtonField(LumoVex_Paint &p) {
    GtkShadowType gtkShadow;
    GtkStateType gtkState = LookState(p, gtkShadow);
    /* Rounded buttons leave their corners to the parent's background. */
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget, "button", 0, 0,
                  p.width, p.height);
}

static void PaintEntryField(LumoVex_Paint &p) {
    GtkShadowType gtkShadow;
    GtkStateType gtkState = LookState(p, gtkShadow);
    /* The "combobox" shadow paints only the frame: under it a real combo
     * box entry shows its entry's window and base colour.  Realizing the
     * combo box left its entry unrealized, with a style not yet attached. */
    GtkWidget *entry = gtk_bin_get_child(GTK_BIN(p.widget));
    if (entry != NULL && !GTK_WIDGET_REALIZED(entry)) {
        gtk_widget_realize(entry);
    }
    LumoVex_PaintEntryBase(p, entry, gtkState);
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget, "combobox", 0, 0,
                     p.width, p.height);
}

static void ComboboxFieldElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                     Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LookWidget(state),
                        HasButtonLook(state) ? PaintButtonField : PaintEntryField,
                        NULL, LumoVex_DescribeNothing);
}

/* ---- arrow ---- */

/* Asks only whether the combo box entry can be had, not whether GTK is up. */
static void ComboboxArrowElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                         int *heightPtr, Ttk_Padding *paddingPtr) {
    gint arrowSize = 15;
    GtkWidget *entry = LumoVex_GetComboboxEntry((LumoVex_WidgetCache *)clientData);
    if (entry == NULL) {
        return;
    }
    gtk_widget_style_get(entry, "arrow-size", &arrowSize, NULL);
    *widthPtr = *heightPtr = LumoVex_Metric(arrowSize);
    *paddingPtr = Ttk_UniformPadding(3);
}

static void PaintArrow(LumoVex_Paint &p) {
    GtkShadowType gtkShadow;
    GtkStateType gtkState = LookState(p, gtkShadow);
    const char *detail = HasButtonLook(p.state) ? "button" : "combobox";
    gtk_paint_flat_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget, detail, 0, 0,
                       p.width, p.height);
    gtk_paint_arrow(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_NONE, NULL, p.widget, "combo",
                    GTK_ARROW_DOWN, FALSE, 0, 0, p.width, p.height);
}

static void ComboboxArrowElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                     Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LookWidget(state), PaintArrow,
                        NULL, LumoVex_DescribeNothing);
}

/* ---- element specs ---- */

static Ttk_ElementSpec ComboboxFieldElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ComboboxElement), ComboboxFieldElementOptions,
    ComboboxFieldElementGeometry, ComboboxFieldElementDraw
};
static Ttk_ElementSpec ComboboxArrowElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ComboboxElement), ComboboxArrowElementOptions,
    ComboboxArrowElementGeometry, ComboboxArrowElementDraw
};

int LumoVex_Init_Combobox(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Combobox.field", &ComboboxFieldElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Combobox.downarrow", &ComboboxArrowElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    return TCL_OK;
}
