/*
 * lumoVex_Menubutton.cpp --
 *   Menu buttons with the look of a GTK combo box, painted with the parts
 *   of the hidden GtkComboBox as gtkcombobox.c lays them out in its menu
 *   mode: "Menubutton.border", the combo box's toggle button with its focus
 *   indicator; "Menubutton.indicator", the separator and the arrow at its
 *   right; "Menubutton.focus", which keeps no room (the toggle button's
 *   border holds it); and the "TMenubutton" layout, indicator at the right
 *   and label at the left inside the border.
 */
#include "lumoVex_Combo.h"
#include "lumoVex_Elements.h"
#include "lumoVex_Frame.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_States.h"
#include "lumoVex_Widgets.h"

typedef struct {
} MenubuttonElement;

static Ttk_ElementOptionSpec MenubuttonIndicatorElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec MenubuttonElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec MenubuttonFocusElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The separator's width and the arrow's square, as the combo box asks for
 * them: the arrow is "arrow-size", or the font's height where that is
 * larger (gtk_combo_box_size_request sets it so). */
static int SeparatorWidth(const LumoVex_ComboParts &parts) {
    if (parts.separator == NULL || !GTK_WIDGET_VISIBLE(parts.separator)) {
        return 0;
    }
    GtkRequisition requisition;
    gtk_widget_size_request(parts.separator, &requisition);
    return LumoVex_Metric(requisition.width);
}

static void IndicatorSize(GtkWidget *combo, const LumoVex_ComboParts &parts, int &separatorWidth,
                          int &arrowSize) {
    GtkRequisition requisition;
    gtk_widget_size_request(combo, &requisition);
    separatorWidth = SeparatorWidth(parts);
    arrowSize = 0;
    if (parts.arrow != NULL) {
        gtk_widget_size_request(parts.arrow, &requisition);
        arrowSize = LumoVex_Metric(requisition.width);
    }
}

/* ---- indicator ---- */

static void MenubuttonIndicatorElementGeometry(void *clientData, void *, Tk_Window,
                                               int *widthPtr, int *heightPtr,
                                               Ttk_Padding *paddingPtr) {
    GtkWidget *combo = LumoVex_SizingWidget(clientData, LumoVex_GetCombobox);
    LumoVex_ComboParts parts = LumoVex_FindComboParts(combo);
    if (parts.arrow == NULL) {
        return;
    }
    int separatorWidth, arrowSize;
    IndicatorSize(combo, parts, separatorWidth, arrowSize);
    *widthPtr = separatorWidth + arrowSize;
    *heightPtr = arrowSize;
    *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
}

/*
 * The toggle button's face (LumoVex_PaintButtonFace) over the rectangle
 * (x, y, width, height), over the window's normal background
 * (NOTE-FRESH-PIXMAP).  The border paints it over its box; the indicator,
 * which lies on the button, paints the piece of it that it covers.  The
 * button's style gives the look; the combo box itself is named as the
 * widget, as the combobox elements name it: engines that keep one button
 * per combo box (oxygen-gtk) complain when two widgets paint its button.
 * The frame mirrors the focus on the combo box; the button carries it too.
 */
static void PaintToggleFace(LumoVex_Paint &p, GtkWidget *button, int x, int y, int width,
                            int height) {
    LumoVex_MirrorFocus(button, p.state);
    GdkRectangle face = {x, y, width, height};
    LumoVex_PaintButtonFace(p, button->style, LumoVex_GetButtonMetrics(button), face,
                            LUMOVEX_FACE_FOCUS_LINE);
}

/*
 * The separator (gtkseparator.c: a vertical line, or an etched box with
 * "wide-separators") and the arrow (gtkarrow.c: "arrow-scaling" of the
 * smaller side, placed by its alignment and padding), both in the toggle
 * button's state.
 */
static void PaintMenubuttonIndicator(LumoVex_Paint &p) {
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    if (parts.button == NULL || parts.arrow == NULL) {
        return;
    }
    PaintToggleFace(p, parts.button, -p.box.x, -p.box.y, Tk_Width(p.tkwin), Tk_Height(p.tkwin));
    GtkStateType gtkState = p.gtkState;
    int separatorWidth = SeparatorWidth(parts);
    if (separatorWidth > 0) {
        LumoVex_PaintComboSeparator(p, parts.separator, gtkState, 0, 0, separatorWidth, p.height);
    }
    GtkMisc *misc = GTK_MISC(parts.arrow);
    gfloat scaling = 0.7f;
    gtk_widget_style_get(parts.arrow, "arrow-scaling", &scaling, NULL);
    int width = p.width - separatorWidth;
    int extent = (int)(MIN(width - misc->xpad * 2, p.height - misc->ypad * 2) * scaling);
    int x = (int)(separatorWidth + misc->xpad + (width - extent) * misc->xalign);
    int y = (int)(misc->ypad + (p.height - extent) * misc->yalign);
    GtkShadowType arrowShadow = (GtkShadowType)GTK_ARROW(parts.arrow)->shadow_type;
    if (gtkState == GTK_STATE_ACTIVE) {
        arrowShadow = arrowShadow == GTK_SHADOW_IN    ? GTK_SHADOW_OUT
                      : arrowShadow == GTK_SHADOW_OUT ? GTK_SHADOW_IN
                                                      : arrowShadow;
    }
    if (extent > 0) {
        gtk_paint_arrow(parts.arrow->style, p.pixmap, gtkState, arrowShadow, NULL, parts.arrow,
                        "arrow", GTK_ARROW_DOWN, TRUE, x, y, extent, extent);
    }
}

static const LumoVex_ElementLook MenubuttonIndicatorLook = {
    LumoVex_GetCombobox, PaintMenubuttonIndicator, LumoVex_DescribeNothing,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_BUTTONS
};

static void MenubuttonIndicatorElementDraw(void *clientData, void *, Tk_Window tkwin,
                                           Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, MenubuttonIndicatorLook);
}

static Ttk_ElementSpec MenubuttonIndicatorElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(MenubuttonElement),
    MenubuttonIndicatorElementOptions,
    MenubuttonIndicatorElementGeometry,
    MenubuttonIndicatorElementDraw
};

/* ---- border ---- */

/* The combo box puts its content inside the toggle button's thickness and
 * focus room (no inner border); its own size request is the least size. */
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
    LumoVex_ComboParts parts = LumoVex_FindComboParts(combo);
    if (parts.button == NULL) {
        *paddingPtr = Ttk_UniformPadding(3);
        return;
    }
    const LumoVex_ButtonMetrics *m = LumoVex_GetButtonMetrics(parts.button);
    int focus = m->focusWidth + m->focusPad;
    *paddingPtr = LumoVex_MetricPadding(m->xthickness + focus, m->ythickness + focus,
                                        m->xthickness + focus, m->ythickness + focus);
}

static void PaintMenubuttonBorder(LumoVex_Paint &p) {
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    PaintToggleFace(p, parts.button ? parts.button : p.widget, 0, 0, p.width, p.height);
}

static const LumoVex_ElementLook MenubuttonBorderLook = {
    LumoVex_GetCombobox, PaintMenubuttonBorder, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_BUTTONS
};

static void MenubuttonElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                  Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, MenubuttonBorderLook);
}

static Ttk_ElementSpec MenubuttonElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(MenubuttonElement),
    MenubuttonElementOptions,
    MenubuttonElementGeometry,
    MenubuttonElementDraw
};

/* ---- focus ---- */

static void MenubuttonFocusElementGeometry(void *, void *, Tk_Window, int *, int *,
                                           Ttk_Padding *) {
}

static void MenubuttonFocusElementDraw(void *, void *, Tk_Window, Drawable, Ttk_Box, Ttk_State) {
}

static Ttk_ElementSpec MenubuttonFocusElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(MenubuttonElement),
    MenubuttonFocusElementOptions,
    MenubuttonFocusElementGeometry,
    MenubuttonFocusElementDraw
};

/* The separator and arrow fill the content's height, as in the combo box. */
TTK_BEGIN_LAYOUT(MenubuttonLayout)
    TTK_GROUP("Menubutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Menubutton.focus", TTK_FILL_BOTH,
            TTK_NODE("Menubutton.indicator", TTK_PACK_RIGHT | TTK_FILL_Y)
            TTK_GROUP("Menubutton.padding", TTK_PACK_LEFT | TTK_EXPAND | TTK_FILL_X,
                TTK_NODE("Menubutton.label", TTK_PACK_LEFT))))
TTK_END_LAYOUT

int LumoVex_Init_Menubutton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Menubutton.indicator", &MenubuttonIndicatorElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Menubutton.border", &MenubuttonElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Menubutton.focus", &MenubuttonFocusElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TMenubutton", MenubuttonLayout);
    return TCL_OK;
}
