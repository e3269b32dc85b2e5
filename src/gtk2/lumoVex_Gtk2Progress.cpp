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
 * where Ttk places it (the same length, (int)(space * fraction)), and the
 * bar element then paints nothing over it (NOTE-BAR-IN-TROUGH).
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

/* The bar a trough of width x height shows, in the trough's coordinates:
 * inside its frame, as Ttk's determinate layout places the bar (a vertical
 * one grows from the bottom).  Empty when the style is not known. */
static Ttk_Box BarInTrough(GtkStyle *style, bool vertical, int width, int height,
                           double fraction) {
    if (style == NULL) {
        return Ttk_MakeBox(0, 0, 0, 0);
    }
    int xt = style->xthickness, yt = style->ythickness;
    if (vertical) {
        int amount = (int)((height - 2 * yt) * fraction);
        return Ttk_MakeBox(xt, height - yt - amount, width - 2 * xt, amount);
    }
    return Ttk_MakeBox(xt, yt, (int)((width - 2 * xt) * fraction), height - 2 * yt);
}

/* The bar's pixels along its length: what the trough's picture shows of it. */
static int BarLength(const Ttk_Box &bar, bool vertical) {
    int length = vertical ? bar.height : bar.width;
    int across = vertical ? bar.width : bar.height;
    return across > 0 && length > 0 ? length : 0;
}

/* What PaintTrough writes onto the hidden bar before it paints. */
static void PrepareTrough(LumoVex_Paint &p) {
    FillLikeTtk(p);
    OrientLikeTtk(p.widget, p.cache);
    LumoVex_AllocateWidget(p.widget, 0, 0, p.width, p.height);
}

/* What a real progress bar's rounded trough leaves is its parent's
 * background (NOTE-FRESH-PIXMAP). */
static void PaintTrough(LumoVex_Paint &p) {
    PrepareTrough(p);
    PaintTroughBox(p, 0, 0, p.width, p.height);
    Ttk_Box bar = BarInTrough(LumoVex_WidgetStyle(p), IsVertical(p.cache), p.width, p.height,
                              DrawnFraction(p));
    PaintBarBox(p, bar.x, bar.y, bar.width, bar.height);
}

/*
 * The trough's look is its size, state and orientation, and the length of
 * the bar it shows.  The fraction itself is left out (and the hidden bar's,
 * which the describe step writes): the engines that read it (Clearlooks,
 * Murrine, Crux) shade a bar by where its end falls, so bars of one length
 * share their pixels, and a trough whose bar moves less than a pixel, or
 * which shows the length another bar of its size had, is kept.
 */
static void DescribeTrough(LumoVex_Paint &p) {
    PrepareTrough(p);
    Ttk_Box bar = BarInTrough(LumoVex_WidgetStyle(p), IsVertical(p.cache), p.width, p.height,
                              DrawnFraction(p));
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BAR_LENGTH, BarLength(bar, IsVertical(p.cache)));
    p.lookIgnores = LUMOVEX_LOOK_NO_ADJUSTMENT;
}

/*
 * NOTE-BAR-IN-TROUGH: GtkProgressBar paints its trough and then its bar,
 * once a frame.  The trough's picture holds both; Ttk draws the bar
 * element next, into the same drawable, over the box the trough already
 * painted it in.  The trough's draw says which bar it painted, and the
 * bar's draw that follows paints nothing when it is that bar.  Only a
 * trough that spans its window says so: the bar element paints with the
 * hidden widget allocated the window, so the trough's picture is the
 * bar's own only where the trough's allocation is the window's too.
 */
typedef struct ShownBar {
    Tk_Window tkwin;
    Drawable drawable;
    Ttk_Box box;       /* in the drawable */
    double fraction;
    unsigned state;
} ShownBar;

static thread_local ShownBar shownBar;

static bool SpansWindow(const Ttk_Box &box, Tk_Window tkwin) {
    return box.x == 0 && box.y == 0 && box.width == Tk_Width(tkwin) &&
           box.height == Tk_Height(tkwin);
}

static void DrawTrough(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                       const LumoVex_SeamRequest &request, Tk_Window tkwin, Drawable drawable) {
    Ttk_Box box = LumoVex_Gtk2BoxOf(request);
    shownBar = ShownBar();
    LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, row.look, box, NULL);
    GtkWidget *widget = LumoVex_SizingWidget(cache, row.look.getter);
    if (tkwin == NULL || widget == NULL || !SpansWindow(box, tkwin)) {
        return;
    }
    Ttk_Box bar = BarInTrough(widget->style, IsVertical(cache), box.width, box.height,
                              request.value);
    if (BarLength(bar, IsVertical(cache)) > 0) {
        shownBar = {tkwin, drawable, bar, request.value, request.state};
    }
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

/* Nothing when the trough just painted this very bar (NOTE-BAR-IN-TROUGH);
 * the bar and the trough round it otherwise: an indeterminate bar, or a
 * layout whose trough leaves the window. */
static void DrawBar(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                    const LumoVex_SeamRequest &request, Tk_Window tkwin, Drawable drawable) {
    ShownBar shown = shownBar;
    shownBar = ShownBar();
    Ttk_Box box = LumoVex_Gtk2BoxOf(request);
    if (tkwin != NULL && shown.tkwin == tkwin && shown.drawable == drawable &&
        shown.fraction == request.value && shown.state == request.state &&
        shown.box.x == box.x && shown.box.y == box.y && shown.box.width == box.width &&
        shown.box.height == box.height) {
        return;
    }
    LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, row.look, box, NULL);
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags, draw step. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2ProgressParts[] = {
    {LumoVex_Part::ProgressTrough,
     {LumoVex_GetProgressBar, PaintTrough, DescribeTrough,
      LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LumoVex_ProgressTroughStates, NULL},
     TroughSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK, DrawTrough},
    {LumoVex_Part::ProgressBar,
     {LumoVex_GetProgressBar, PaintBar, DescribeBar, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,
      LumoVex_ProgressBarStates, NULL},
     BarSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK, DrawBar},
    LUMOVEX_GTK2_END_OF_PARTS
};
