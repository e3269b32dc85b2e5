/*
 * lumoVex_Progress.cpp --
 *   Progress bar trough and bar, once per orientation (the cache entry of
 *   that orientation); and the two progress bar layouts.  Ttk sizes and
 *   places the bar; the elements paint the boxes they are given.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstddef>
#include <cstring>

/* The bar's options are read by Ttk's progress bar to place the bar; the
 * element paints the box it gets, and says how full the bar is (engines
 * shade a bar's end by its fraction). */
typedef struct {
    Tcl_Obj *orientObj;
    Tcl_Obj *lengthObj;
    Tcl_Obj *modeObj;
    Tcl_Obj *maximumObj;
    Tcl_Obj *valueObj;
} ProgressBarElement;

static Ttk_ElementOptionSpec ProgressBarElementOptions[] = {
    {"-orient", TK_OPTION_STRING, offsetof(ProgressBarElement, orientObj), "horizontal"},
    {"-length", TK_OPTION_PIXELS, offsetof(ProgressBarElement, lengthObj), "100"},
    {"-mode", TK_OPTION_STRING_TABLE, offsetof(ProgressBarElement, modeObj), "determinate"},
    {"-maximum", TK_OPTION_DOUBLE, offsetof(ProgressBarElement, maximumObj), "100"},
    {"-value", TK_OPTION_DOUBLE, offsetof(ProgressBarElement, valueObj), "0.0"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* How full the bar is, from the record of the element being drawn (the
 * trough reads the same options: engines shade the trough at the end of
 * the fill too).  An indeterminate bar shows no fraction. */
static double BarFraction(const ProgressBarElement *bar) {
    double maximum = 100.0, value = 0.0;
    if (strcmp(Tcl_GetString(bar->modeObj), "determinate") != 0) {
        return 0.0;
    }
    Tcl_GetDoubleFromObj(NULL, bar->maximumObj, &maximum);
    Tcl_GetDoubleFromObj(NULL, bar->valueObj, &value);
    if (maximum <= 0.0) {
        return 0.0;
    }
    double fraction = value / maximum;
    return fraction < 0.0 ? 0.0 : (fraction > 1.0 ? 1.0 : fraction);
}

/* The trough and the bar both show the fraction: a back end may paint a
 * determinate bar within its trough's picture, as GtkProgressBar paints
 * its trough and then its bar, and the bar element over it then has
 * nothing left to paint; an indeterminate bar is the bar element's own. */
static void FillProgress(const void *record, Tk_Window, LumoVex_SeamRequest &request) {
    request.value = BarFraction((const ProgressBarElement *)record);
}

static Ttk_ElementSpec ProgressElementSpec =
    LUMOVEX_PART_SPEC(ProgressBarElement, ProgressBarElementOptions);

/* GtkProgressBar's activity-blocks, 5 unless an application sets it: an
 * indeterminate bar's block is that share of the trough, at least 2
 * pixels.  Ttk moves the block to and fro at the bar element's own size
 * along, which the back ends give as nothing. */
enum { ACTIVITY_BLOCKS = 5, MIN_BLOCK = 2 };

static void BarSize(void *clientData, void *elementRecord, Tk_Window tkwin, int *widthPtr,
                    int *heightPtr, Ttk_Padding *paddingPtr) {
    LumoVex_PartSize(clientData, elementRecord, tkwin, widthPtr, heightPtr, paddingPtr);
    const ProgressBarElement *bar = (const ProgressBarElement *)elementRecord;
    if (strcmp(Tcl_GetString(bar->modeObj), "determinate") == 0) {
        return;
    }
    int length = 100;
    Tk_GetPixelsFromObj(NULL, tkwin, bar->lengthObj, &length);
    int block = length / ACTIVITY_BLOCKS > MIN_BLOCK ? length / ACTIVITY_BLOCKS : MIN_BLOCK;
    bool vertical = ((const LumoVex_PartData *)clientData)->row->cacheIndex == LUMOVEX_CACHE_SECOND;
    int *along = vertical ? heightPtr : widthPtr;
    if (*along < block) {
        *along = block;
    }
}

static Ttk_ElementSpec BarElementSpec = {TK_STYLE_VERSION_2, sizeof(ProgressBarElement),
                                         ProgressBarElementOptions, BarSize, LumoVex_PartDraw};

/* Columns: element, spec, cache entry, part, fill. */
static const LumoVex_PartRow progressRows[] = {
    {"Horizontal.Progressbar.trough", &ProgressElementSpec, LUMOVEX_CACHE_FIRST,
     LumoVex_Part::ProgressTrough, FillProgress},
    {"Vertical.Progressbar.trough", &ProgressElementSpec, LUMOVEX_CACHE_SECOND,
     LumoVex_Part::ProgressTrough, FillProgress},
    {"Horizontal.Progressbar.pbar", &BarElementSpec, LUMOVEX_CACHE_FIRST,
     LumoVex_Part::ProgressBar, FillProgress},
    {"Vertical.Progressbar.pbar", &BarElementSpec, LUMOVEX_CACHE_SECOND,
     LumoVex_Part::ProgressBar, FillProgress},
    LUMOVEX_END_OF_PARTS
};

/* Tk 9's -text: centred over the whole trough, bar and all, as GTK paints
 * a progress bar's text; it comes after the trough, so it is drawn last. */
TTK_BEGIN_LAYOUT(HorizontalProgressBarLayout)
    TTK_GROUP("Horizontal.Progressbar.trough", TTK_FILL_BOTH,
        TTK_NODE("Horizontal.Progressbar.pbar", TTK_PACK_LEFT | TTK_STICK_N | TTK_STICK_S))
#if TK_MAJOR_VERSION >= 9
    TTK_NODE("Horizontal.Progressbar.ctext", 0)
#endif
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(VerticalProgressBarLayout)
    TTK_GROUP("Vertical.Progressbar.trough", TTK_FILL_BOTH,
        TTK_NODE("Vertical.Progressbar.pbar", TTK_PACK_BOTTOM | TTK_STICK_W | TTK_STICK_E))
TTK_END_LAYOUT

int LumoVex_Init_Progress(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "Horizontal.TProgressbar", HorizontalProgressBarLayout);
    Ttk_RegisterLayout(theme, "Vertical.TProgressbar", VerticalProgressBarLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, progressRows);
}
