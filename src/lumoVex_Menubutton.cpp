/*
 * lumoVex_Menubutton.cpp --
 *   Menu buttons with the look of a GTK combo box: "Menubutton.border", a
 *   GTK button box on the hidden GtkComboBox; "Menubutton.indicator", a
 *   flat box with GTK's downward combo arrow over it; and the "TMenubutton"
 *   layout, indicator at the right and label at the left inside the border.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

/* GtkComboBox's own default for "arrow-size". */
static const int DEFAULT_ARROW_SIZE = 15;

typedef struct {
} MenubuttonElement;

static Ttk_ElementOptionSpec MenubuttonIndicatorElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec MenubuttonElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The combo box's "arrow-size", where this GTK knows the property. */
static int ArrowSize(GtkWidget *combo) {
    gint size = DEFAULT_ARROW_SIZE;
    if (gtk_widget_class_find_style_property(GTK_WIDGET_GET_CLASS(combo), "arrow-size")) {
        gtk_widget_style_get(combo, "arrow-size", &size, NULL);
    }
    return size;
}

/*
 * A real combo box's button is a no-window widget over its parent's
 * background, which shows where the theme rounds its corners; a new
 * pixmap's content is undefined, so that background is laid down first.
 */
static void FillUnderButton(LumoVex_Paint &p) {
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
}

/* ---- indicator ---- */

/* Reads the arrow size straight from the cache's combo-box entry. */
static void MenubuttonIndicatorElementGeometry(void *clientData, void *, Tk_Window,
                                               int *widthPtr, int *heightPtr,
                                               Ttk_Padding *paddingPtr) {
    GtkWidget *combo = LumoVex_GetComboboxEntry((LumoVex_WidgetCache *)clientData);
    if (combo == NULL) {
        return;
    }
    *widthPtr = *heightPtr = LumoVex_Metric(ArrowSize(combo));
    *paddingPtr = Ttk_UniformPadding(3);
}

static void PaintMenubuttonIndicator(LumoVex_Paint &p) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS);
    LumoVex_MirrorFocus(p.widget, p.state);
    FillUnderButton(p);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    gtk_paint_flat_box(style, p.pixmap, gtkState, gtkShadow, NULL, p.widget, "button", 0, 0,
                       p.width, p.height);
    gtk_paint_arrow(style, p.pixmap, gtkState, gtkShadow, NULL, p.widget, "combo",
                    GTK_ARROW_DOWN, FALSE, 0, 0, p.width, p.height);
}

static void MenubuttonIndicatorElementDraw(void *clientData, void *, Tk_Window tkwin,
                                           Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetCombobox,
                        PaintMenubuttonIndicator, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec MenubuttonIndicatorElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(MenubuttonElement),
    MenubuttonIndicatorElementOptions,
    MenubuttonIndicatorElementGeometry,
    MenubuttonIndicatorElementDraw
};

/* ---- border ---- */

static void MenubuttonElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                      int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *combo = LumoVex_SizingWidget(clientData, LumoVex_GetCombobox);
    if (combo == NULL) {
        return;
    }
    GtkRequisition requisition;
    gtk_widget_size_request(combo, &requisition);
    *widthPtr = LumoVex_Metric(requisition.width);
    *heightPtr = LumoVex_Metric(requisition.height);
    *paddingPtr = Ttk_UniformPadding(3);
}

static void PaintMenubuttonBorder(LumoVex_Paint &p) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS);
    LumoVex_MirrorFocus(p.widget, p.state);
    FillUnderButton(p);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                  "button", 0, 0, p.width, p.height);
}

static void MenubuttonElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                  Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetCombobox,
                        PaintMenubuttonBorder, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec MenubuttonElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(MenubuttonElement),
    MenubuttonElementOptions,
    MenubuttonElementGeometry,
    MenubuttonElementDraw
};

TTK_BEGIN_LAYOUT(MenubuttonLayout)
    TTK_GROUP("Menubutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Menubutton.focus", TTK_FILL_BOTH,
            TTK_NODE("Menubutton.indicator", TTK_PACK_RIGHT)
            TTK_GROUP("Menubutton.padding", TTK_PACK_LEFT | TTK_EXPAND | TTK_FILL_X,
                TTK_NODE("Menubutton.label", TTK_PACK_LEFT))))
TTK_END_LAYOUT

int LumoVex_Init_Menubutton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Menubutton.indicator", &MenubuttonIndicatorElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Menubutton.border", &MenubuttonElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TMenubutton", MenubuttonLayout);
    return TCL_OK;
}
