/*
 * lumoVex_Progress.cpp --
 *   Progress bar trough and bar, once per orientation, painted by the
 *   cache's hidden GtkProgressBar of that orientation; and the two progress
 *   bar layouts.  Ttk sizes and places the bar; the elements paint the boxes
 *   they are given.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

#include <cstddef>

typedef struct {
} ProgressTroughElement;

static Ttk_ElementOptionSpec ProgressTroughElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The bar's options are read by Ttk's progress bar to place the bar; the
 * element itself paints the box it gets whatever they hold. */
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

/* ---- trough ---- */

static void ProgressTroughElementGeometry(void *, void *, Tk_Window, int *, int *,
                                          Ttk_Padding *paddingPtr) {
    *paddingPtr = Ttk_UniformPadding(0);
}

static void PaintTrough(LumoVex_Paint &p) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_TROUGH);
    LumoVex_MirrorFocus(p.widget, p.state);
    /* What a real progress bar's rounded trough leaves is its parent's
     * background; a fresh pixmap's content is undefined. */
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, "trough", 0, 0,
                  p.width, p.height);
}

static void ProgressTroughElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                      Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetProgressBar, PaintTrough,
                        NULL, LumoVex_DescribeNothing);
}

/* ---- bar ---- */

static void ProgressBarElementGeometry(void *, void *, Tk_Window, int *widthPtr, int *heightPtr,
                                       Ttk_Padding *) {
    *widthPtr = 14;
    *heightPtr = 14;
}

static void PaintBar(LumoVex_Paint &p) {
    LumoVex_MirrorFocus(p.widget, p.state);
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_SLIDER);
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget, "bar", 0, 0, p.width,
                  p.height);
}

static void ProgressBarElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                   Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetProgressBar, PaintBar,
                        NULL, LumoVex_DescribeNothing);
}

/* ---- element specs and layouts ---- */

static Ttk_ElementSpec ProgressTroughElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ProgressTroughElement), ProgressTroughElementOptions,
    ProgressTroughElementGeometry, ProgressTroughElementDraw
};
static Ttk_ElementSpec ProgressBarElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ProgressBarElement), ProgressBarElementOptions,
    ProgressBarElementGeometry, ProgressBarElementDraw
};

TTK_BEGIN_LAYOUT(HorizontalProgressBarLayout)
    TTK_GROUP("Horizontal.Progressbar.trough", TTK_FILL_BOTH,
        TTK_NODE("Horizontal.Progressbar.pbar", TTK_PACK_LEFT | TTK_STICK_N | TTK_STICK_S))
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(VerticalProgressBarLayout)
    TTK_GROUP("Vertical.Progressbar.trough", TTK_FILL_BOTH,
        TTK_NODE("Vertical.Progressbar.pbar", TTK_PACK_BOTTOM | TTK_STICK_W | TTK_STICK_E))
TTK_END_LAYOUT

int LumoVex_Init_Progress(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    void *h = LumoVex_CacheEntry(cachePair, 0);
    void *v = LumoVex_CacheEntry(cachePair, 1);
    Ttk_RegisterElement(interp, theme, "Horizontal.Progressbar.trough",
                        &ProgressTroughElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Progressbar.trough",
                        &ProgressTroughElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Progressbar.pbar", &ProgressBarElementSpec,
                        h);
    Ttk_RegisterElement(interp, theme, "Vertical.Progressbar.pbar", &ProgressBarElementSpec, v);
    Ttk_RegisterLayout(theme, "Horizontal.TProgressbar", HorizontalProgressBarLayout);
    Ttk_RegisterLayout(theme, "Vertical.TProgressbar", VerticalProgressBarLayout);
    return TCL_OK;
}
