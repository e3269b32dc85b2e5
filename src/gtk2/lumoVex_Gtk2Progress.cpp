/*
 * lumoVex_Gtk2Progress.cpp --
 *   A progress bar's trough and bar in GTK 2, painted by the cache's
 *   hidden GtkProgressBar of the entry's orientation.  Ttk sizes and
 *   places the bar; the parts paint the boxes they are given.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* How full the bar being drawn is (the request's value: the trough reads
 * it too, since engines shade the trough at the end of the fill). */
static double DrawnFraction(const LumoVex_Paint &p) {
    return LumoVex_PaintRequest(p).value;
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
static void TroughSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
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
static void BarSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr, Ttk_Padding *) {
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

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2ProgressParts[] = {
    {LumoVex_Part::ProgressTrough,
     {LumoVex_GetProgressBar, PaintTrough, DescribeTrough,
      LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LumoVex_ProgressTroughStates, NULL},
     TroughSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    {LumoVex_Part::ProgressBar,
     {LumoVex_GetProgressBar, PaintBar, DescribeBar, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,
      LumoVex_ProgressBarStates, NULL},
     BarSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    LUMOVEX_GTK2_END_OF_PARTS
};
