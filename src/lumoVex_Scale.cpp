/*
 * lumoVex_Scale.cpp --
 *   Scale trough and slider, once per orientation, painted by the cache's
 *   hidden GtkHScale or GtkVScale; and the two scale layouts.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} ScaleElement;

static Ttk_ElementOptionSpec ScaleTroughElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec ScaleSliderElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static int IsHorizontal(void *clientData) {
    return ((LumoVex_WidgetCache *)clientData)->orientation == TTK_ORIENT_HORIZONTAL;
}

/* ---- trough ---- */

static void ScaleTroughElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                       Ttk_Padding *paddingPtr) {
    LumoVex_TroughGeometry(clientData, LumoVex_GetScale, paddingPtr);
}

static void ScaleTroughElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                   Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetScale,
                        LumoVex_PaintRangeTrough, NULL, LumoVex_DescribeNothing);
}

/* ---- slider ---- */

static void ScaleSliderElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                       int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, LumoVex_GetScale);
    if (widget == NULL) {
        return;
    }
    gint sliderLength = 0, sliderWidth = 2;
    gtk_widget_style_get(widget, "slider-length", &sliderLength, "slider-width", &sliderWidth,
                         NULL);
    sliderLength = LumoVex_Metric(sliderLength);
    sliderWidth = LumoVex_Metric(sliderWidth);
    *widthPtr = IsHorizontal(clientData) ? sliderLength : sliderWidth;
    *heightPtr = IsHorizontal(clientData) ? sliderWidth : sliderLength;
    *paddingPtr = Ttk_UniformPadding(0);
}

static void PaintSlider(LumoVex_Paint &p) {
    LumoVex_PaintRangeSlider(p, p.cache->orientation == TTK_ORIENT_HORIZONTAL ? "hscale"
                                                                               : "vscale");
}

static void ScaleSliderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                   Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetScale, PaintSlider,
                        NULL, LumoVex_DescribeRangeSlider);
}

/* ---- element specs and layouts ---- */

static Ttk_ElementSpec ScaleTroughElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScaleElement), ScaleTroughElementOptions,
    ScaleTroughElementGeometry, ScaleTroughElementDraw
};
static Ttk_ElementSpec ScaleSliderElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScaleElement), ScaleSliderElementOptions,
    ScaleSliderElementGeometry, ScaleSliderElementDraw
};

TTK_BEGIN_LAYOUT(HorizontalScaleLayout)
    TTK_GROUP("Horizontal.Scale.trough", TTK_FILL_BOTH,
        TTK_NODE("Horizontal.Scale.slider", TTK_PACK_LEFT))
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(VerticalScaleLayout)
    TTK_GROUP("Vertical.Scale.trough", TTK_FILL_BOTH,
        TTK_NODE("Vertical.Scale.slider", TTK_PACK_TOP))
TTK_END_LAYOUT

int LumoVex_Init_Scale(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    void *h = LumoVex_CacheEntry(cachePair, 0);
    void *v = LumoVex_CacheEntry(cachePair, 1);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scale.trough", &ScaleTroughElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scale.trough", &ScaleTroughElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scale.slider", &ScaleSliderElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scale.slider", &ScaleSliderElementSpec, v);
    Ttk_RegisterLayout(theme, "Horizontal.TScale", HorizontalScaleLayout);
    Ttk_RegisterLayout(theme, "Vertical.TScale", VerticalScaleLayout);
    return TCL_OK;
}
