/*
 * lumoVex_Scale.cpp --
 *   Scale trough and slider, once per orientation (the cache entry of that
 *   orientation); and the two scale layouts.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstddef>

/* The scale's own options, which Ttk hands to the trough and the slider:
 * where the value lies between the two ends tells where the trough's two
 * parts meet, and a scale from a larger -from to a smaller -to is an
 * inverted GtkRange, which engines may draw apart. */
typedef struct {
    Tcl_Obj *fromObj;
    Tcl_Obj *toObj;
    Tcl_Obj *valueObj;
} ScaleElement;

static Ttk_ElementOptionSpec ScaleElementOptions[] = {
    {"-from", TK_OPTION_DOUBLE, offsetof(ScaleElement, fromObj), "0"},
    {"-to", TK_OPTION_DOUBLE, offsetof(ScaleElement, toObj), "1.0"},
    {"-value", TK_OPTION_DOUBLE, offsetof(ScaleElement, valueObj), "0"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* Where the value lies between the scale's ends, and whether the scale
 * runs from its maximum. */
static void FillScale(const void *record, Tk_Window, LumoVex_SeamRequest &request) {
    const ScaleElement *scale = (const ScaleElement *)record;
    double from = 0.0, to = 1.0, value = 0.0;
    Tcl_GetDoubleFromObj(NULL, scale->fromObj, &from);
    Tcl_GetDoubleFromObj(NULL, scale->toObj, &to);
    Tcl_GetDoubleFromObj(NULL, scale->valueObj, &value);
    request.inverted = !(from <= to);
    request.value = 0.0;
    if (to != from) {
        double fraction = (value - from) / (to - from);
        request.value = fraction < 0.0 ? 0.0 : (fraction > 1.0 ? 1.0 : fraction);
    }
}

static Ttk_ElementSpec ScaleElementSpec = LUMOVEX_PART_SPEC(ScaleElement, ScaleElementOptions);

/* Columns: element, spec, cache entry, part, fill. */
static const LumoVex_PartRow scaleRows[] = {
    {"Horizontal.Scale.trough", &ScaleElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::ScaleTrough,
     FillScale},
    {"Vertical.Scale.trough", &ScaleElementSpec, LUMOVEX_CACHE_SECOND, LumoVex_Part::ScaleTrough,
     FillScale},
    {"Horizontal.Scale.slider", &ScaleElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::ScaleSlider,
     FillScale},
    {"Vertical.Scale.slider", &ScaleElementSpec, LUMOVEX_CACHE_SECOND, LumoVex_Part::ScaleSlider,
     FillScale},
    LUMOVEX_END_OF_PARTS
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
    Ttk_RegisterLayout(theme, "Horizontal.TScale", HorizontalScaleLayout);
    Ttk_RegisterLayout(theme, "Vertical.TScale", VerticalScaleLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, scaleRows);
}
