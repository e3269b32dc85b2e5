/*
 * lumoVex_Progress.cpp --
 *   Progress bar trough and bar, once per orientation, painted by the
 *   cache's hidden GtkProgressBar of that orientation; and the two progress
 *   bar layouts.  Ttk sizes and places the bar; the elements paint the boxes
 *   they are given.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Metrics.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_Widgets.h"

#include <cstddef>
#include <cstring>

/* The bar's options are read by Ttk's progress bar to place the bar; the
 * element paints the box it gets, and tells the hidden bar how full it is
 * (engines shade a bar's end by its fraction). */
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

static double DrawnFraction(const LumoVex_Paint &p) {
    return BarFraction((const ProgressBarElement *)p.record);
}

/* Tells the hidden bar how full the bar being drawn is. */
static void FillLikeTtk(const LumoVex_Paint &p) {
    double fraction = DrawnFraction(p);
    if (gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(p.widget)) != fraction) {
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p.widget), fraction);
    }
}

static int IsVertical(const LumoVex_WidgetCache *cache) {
    return cache->orientation != TTK_ORIENT_HORIZONTAL;
}

/* ---- trough ---- */

/* GtkProgressBar paints its bar inside the trough's frame. */
static void TroughSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    GtkWidget *bar = s.widget;
    if (bar == NULL || bar->style == NULL) {
        *paddingPtr = Ttk_UniformPadding(0);
        return;
    }
    *paddingPtr = LumoVex_ThicknessPadding(bar->style);
}

/* Ttk's vertical bars grow from the bottom; engines shade a bar by the
 * orientation of its widget.  GTK resizes a bar whose orientation changes,
 * so it is set only when it differs. */
static void OrientLikeTtk(GtkWidget *bar, const LumoVex_WidgetCache *cache) {
    GtkProgressBarOrientation orientation =
        IsVertical(cache) ? GTK_PROGRESS_BOTTOM_TO_TOP : GTK_PROGRESS_LEFT_TO_RIGHT;
    if (gtk_progress_bar_get_orientation(GTK_PROGRESS_BAR(bar)) != orientation) {
        gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(bar), orientation);
    }
}

/*
 * GtkProgressBar paints its trough in the normal state with the shadow in,
 * whatever state the widget is in, then its bar prelit with the shadow out
 * (LumoVex_ProgressTroughStates, LumoVex_ProgressBarStates) inside the
 * trough's frame, `space * fraction` long.  Engines draw a bar's
 * end shading a pixel beyond the bar, onto the trough, where the bar
 * element's own box cannot reach: the trough paints a determinate bar too,
 * where Ttk places it (the same length, (int)(space * fraction)).
 */
static void PaintBarBox(const LumoVex_Paint &p, int x, int y, int width, int height) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_PartState(LumoVex_ProgressBarStates, p.state, gtkState, gtkShadow);
    if (width > 0 && height > 0) {
        gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                      "bar", x, y, width, height);
    }
}

/* The trough over (x, y, width, height) in the pixmap. */
static void PaintTroughBox(const LumoVex_Paint &p, int x, int y, int width, int height) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_PartState(LumoVex_ProgressTroughStates, p.state, gtkState, gtkShadow);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                  "trough", x, y, width, height);
}

/* What a real progress bar's rounded trough leaves is its parent's
 * background (NOTE-FRESH-PIXMAP). */
static void PaintTrough(LumoVex_Paint &p) {
    double fraction = DrawnFraction(p);
    FillLikeTtk(p);
    OrientLikeTtk(p.widget, p.cache);
    LumoVex_AllocateWidget(p.widget, 0, 0, p.width, p.height);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    PaintTroughBox(p, 0, 0, p.width, p.height);
    int xt = style->xthickness, yt = style->ythickness;
    if (IsVertical(p.cache)) {
        int amount = (int)((p.height - 2 * yt) * fraction);
        PaintBarBox(p, xt, p.height - yt - amount, p.width - 2 * xt, amount);
    } else {
        PaintBarBox(p, xt, yt, (int)((p.width - 2 * xt) * fraction), p.height - 2 * yt);
    }
}

/* The trough's look is its size, state and orientation, and the fraction. */
static void DescribeTrough(LumoVex_Paint &p) {
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_FRACTION, DrawnFraction(p));
}

/* ---- bar ---- */

/*
 * GtkProgressBar asks to be as thick as its frame and spacing, and at least
 * its "min-horizontal-bar-height" (or "min-vertical-bar-width"); the bar
 * inside the trough's frame is that less the frame.  Along its length the
 * bar asks for nothing: Ttk sizes it from the value.
 */
static void BarSize(const LumoVex_Sizing &s, int *widthPtr, int *heightPtr, Ttk_Padding *) {
    GtkWidget *bar = s.widget;
    if (bar == NULL || bar->style == NULL) {
        *widthPtr = 14;
        *heightPtr = 14;
        return;
    }
    gint xspacing = 0, yspacing = 0, minWidth = 22, minHeight = 20;
    int vertical = IsVertical(s.cache);
    gtk_widget_style_get(bar, "xspacing", &xspacing, "yspacing", &yspacing,
                         vertical ? "min-vertical-bar-width" : "min-horizontal-bar-height",
                         vertical ? &minWidth : &minHeight, NULL);
    int frame = 2 * (vertical ? bar->style->xthickness : bar->style->ythickness);
    int spacing = vertical ? xspacing : yspacing;
    int minimum = vertical ? minWidth : minHeight;
    int thickness = LumoVex_Metric(MAX(minimum, frame + spacing) - frame);
    *widthPtr = vertical ? thickness : 0;
    *heightPtr = vertical ? 0 : thickness;
}

/* GtkProgressBar paints its bar prelit with the shadow out, in every
 * state, over its trough, which engines let show round the bar's corners;
 * the trough and the widget span the whole window (the layout's trough
 * fills it). */
static void PaintBar(LumoVex_Paint &p) {
    FillLikeTtk(p);
    OrientLikeTtk(p.widget, p.cache);
    LumoVex_AllocateAroundBox(p);
    PaintTroughBox(p, -p.box.x, -p.box.y, Tk_Width(p.tkwin), Tk_Height(p.tkwin));
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget,
                  "bar", 0, 0, p.width, p.height);
}

/* The bar also paints the trough round it, the whole window. */
static void DescribeBar(LumoVex_Paint &p) {
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_FRACTION, DrawnFraction(p));
    LumoVex_DescribeWindowPlace(p);
}

/* ---- the table and layouts ---- */

static Ttk_ElementSpec ProgressElementSpec =
    LUMOVEX_ELEMENT_SPEC(ProgressBarElement, ProgressBarElementOptions);

/* Columns: element, spec, cache entry; look: getter, paint step, describe
 * step, preamble, state table, part; size step, flags. */
#define TROUGH_LOOK                                                                            {LumoVex_GetProgressBar, PaintTrough, DescribeTrough,                                       LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LumoVex_ProgressTroughStates, NULL}
#define BAR_LOOK                                                                               {LumoVex_GetProgressBar, PaintBar, DescribeBar, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,      LumoVex_ProgressBarStates, NULL}
static const LumoVex_ElementRow progressRows[] = {
    {"Horizontal.Progressbar.trough", &ProgressElementSpec, LUMOVEX_CACHE_FIRST, TROUGH_LOOK,
     TroughSize, LUMOVEX_SIZE_WITHOUT_GTK},
    {"Vertical.Progressbar.trough", &ProgressElementSpec, LUMOVEX_CACHE_SECOND, TROUGH_LOOK,
     TroughSize, LUMOVEX_SIZE_WITHOUT_GTK},
    {"Horizontal.Progressbar.pbar", &ProgressElementSpec, LUMOVEX_CACHE_FIRST, BAR_LOOK,
     BarSize, LUMOVEX_SIZE_WITHOUT_GTK},
    {"Vertical.Progressbar.pbar", &ProgressElementSpec, LUMOVEX_CACHE_SECOND, BAR_LOOK,
     BarSize, LUMOVEX_SIZE_WITHOUT_GTK},
    LUMOVEX_END_OF_TABLE
};
#undef TROUGH_LOOK
#undef BAR_LOOK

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
    return LumoVex_RegisterElementTable(interp, theme, cachePair, progressRows);
}
