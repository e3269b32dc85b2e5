/*
 * lumoVex_Gtk2Scrollbar.cpp --
 *   Scrollbar parts in GTK 2: trough, slider and steppers, painted by the
 *   cache's hidden GtkHScrollbar or GtkVScrollbar of the entry's
 *   orientation, with the scrollbar's view the element layer found.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

#include <algorithm>
#include <cmath>

static int IsHorizontal(const LumoVex_WidgetCache *cache) {
    return cache->orientation == TTK_ORIENT_HORIZONTAL;
}

/*
 * NOTE-THUMB-PLACE: Ttk sizes a scrollbar's thumb as its minimum plus the
 * visible fraction of the rest of the trough, and GtkRange as the larger of
 * its minimum and the visible fraction of the whole trough, placed by the
 * value over what the slider leaves free.  GTK's slider always lies inside
 * Ttk's thumb, so the thumb paints the trough under its box and GTK's
 * slider where GtkRange puts it.  The visible fraction is the scrollbar's
 * own (its get command); without one the slider fills the box.
 */
typedef struct ThumbPlace {
    bool known;
    double first, last;
} ThumbPlace;

/*
 * Puts the hidden scrollbar's adjustment where the scrollbar's view is
 * (engines such as Clearlooks shape the steppers and the slider by it),
 * assigned as the allocation is, and gives the old one back afterwards.
 */
typedef struct SavedAdjustment {
    GtkAdjustment *adjustment;
    double value, pageSize;
} SavedAdjustment;

static SavedAdjustment SetViewAdjustment(GtkWidget *scrollbar, const ThumbPlace &place) {
    GtkAdjustment *adjustment = gtk_range_get_adjustment(GTK_RANGE(scrollbar));
    SavedAdjustment saved = {adjustment, adjustment->value, adjustment->page_size};
    if (place.known) {
        adjustment->page_size = place.last - place.first;
        adjustment->value = place.first;
    }
    return saved;
}

static void RestoreAdjustment(const SavedAdjustment &saved) {
    saved.adjustment->value = saved.value;
    saved.adjustment->page_size = saved.pageSize;
}

/* The view the draw found, from the request. */
static ThumbPlace DrawnView(const LumoVex_Paint &p) {
    const LumoVex_SeamRequest &request = LumoVex_PaintRequest(p);
    return {request.viewKnown, request.first, request.last};
}

/* The view in a look's key. */
static void DescribeView(LumoVex_Paint &p) {
    ThumbPlace view = DrawnView(p);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_VIEW_FIRST, view.known ? view.first : -1.0);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_VIEW_LAST, view.known ? view.last : -1.0);
}

static int MinSliderLength(GtkWidget *scrollbar) {
    gint minSliderLength = 2;
    gtk_widget_style_get(scrollbar, "min-slider-length", &minSliderLength, NULL);
    return LumoVex_Metric(minSliderLength);
}

/* Where Ttk's trough for the thumb starts along the window: inside the
 * trough's border, after the steppers at the start. */
static int ThumbTroughStart(GtkWidget *scrollbar) {
    gint troughBorder = 0, stepperSize = 0;
    gboolean backward = TRUE, secondaryForward = FALSE;
    gtk_widget_style_get(scrollbar, "trough-border", &troughBorder, "stepper-size", &stepperSize,
                         "has-backward-stepper", &backward, "has-secondary-forward-stepper",
                         &secondaryForward, NULL);
    return LumoVex_Metric(troughBorder) +
           ((backward ? 1 : 0) + (secondaryForward ? 1 : 0)) * LumoVex_Metric(stepperSize);
}

/* Ttk's trough (start and length along the window) from its thumb: Ttk
 * puts the thumb at start + (int)(first * free) and ends it at
 * start + (int)(last * free) + minimum, free being the trough less the
 * minimum.  Of the free lengths near the estimate that give this thumb,
 * the one whose trough starts where the steppers end; else the nearest. */
static bool TtkTroughOfThumb(int thumbStart, int thumbLength, int minimum, int expectedStart,
                             const ThumbPlace &place, int *troughStart, int *trough) {
    double visible = place.last - place.first;
    int estimate = (int)floor((thumbLength - minimum) / visible + 0.5);
    bool found = false;
    for (int distance = 0; distance <= 3; distance++) {
        for (int sign = -1; sign <= 1; sign += 2) {
            int free = estimate + sign * distance;
            if (free <= 0 || (int)(place.last * free) - (int)(place.first * free) + minimum !=
                                 thumbLength) {
                continue;
            }
            int start = thumbStart - (int)(place.first * free);
            if (!found || start == expectedStart) {
                *troughStart = start;
                *trough = free + minimum;
                found = true;
            }
            if (start == expectedStart) {
                return true;
            }
        }
    }
    return found;
}

/* ---- trough ---- */

static void TroughSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    LumoVex_TroughGeometry(s.cache, s.row->look.getter, paddingPtr);
}

/*
 * GtkRange paints the trough under its steppers unless the theme says
 * "trough-under-steppers" FALSE or spaces the steppers off; then the trough
 * starts after the steppers (and their spacing) at each end.
 */
static Ttk_Box TroughBesideSteppers(GtkWidget *scrollbar, int horizontal, Ttk_Box trough) {
    gboolean underSteppers = TRUE, a = TRUE, b = FALSE, c = FALSE, d = TRUE;
    gint stepperSize = 0, stepperSpacing = 0;
    gtk_widget_style_get(scrollbar, "trough-under-steppers", &underSteppers, "stepper-size",
                         &stepperSize, "stepper-spacing", &stepperSpacing,
                         "has-backward-stepper", &a, "has-secondary-forward-stepper", &b,
                         "has-secondary-backward-stepper", &c, "has-forward-stepper", &d, NULL);
    if (underSteppers && stepperSpacing <= 0) {
        return trough;
    }
    stepperSize = LumoVex_Metric(stepperSize);
    stepperSpacing = LumoVex_Metric(stepperSpacing);
    int start = ((a ? 1 : 0) + (b ? 1 : 0)) * stepperSize + ((a || b) ? stepperSpacing : 0);
    int end = ((c ? 1 : 0) + (d ? 1 : 0)) * stepperSize + ((c || d) ? stepperSpacing : 0);
    if (horizontal) {
        trough.x += start;
        trough.width -= start + end;
    } else {
        trough.y += start;
        trough.height -= start + end;
    }
    return trough;
}

/* GtkRange's slider in a trough of `trough` pixels from `troughStart`
 * (gtk_range_calc_layout): the visible fraction of the trough, at least
 * `minimum`, placed by the view's start over what it leaves free.  The
 * view is known and shows less than the whole. */
static void GtkSliderInTrough(int troughStart, int trough, int minimum, const ThumbPlace &place,
                              int *start, int *length) {
    double visible = place.last - place.first;
    *length = std::min(std::max(minimum, (int)(trough * visible)), trough);
    *start = troughStart + (int)((trough - *length) * (place.first / (1.0 - visible)));
}

/* GtkRange's slider in a window of `extent` along the axis, for the view:
 * its start and length (gtk_range_calc_layout).  False without a view. */
static bool GtkSliderInWindow(GtkWidget *scrollbar, int extent, const ThumbPlace &place,
                              int *start, int *length) {
    double visible = place.last - place.first;
    if (!place.known || visible >= 1.0) {
        return false;
    }
    gint troughBorder = 0, stepperSize = 0;
    gboolean secondaryBackward = FALSE, forward = TRUE;
    gtk_widget_style_get(scrollbar, "trough-border", &troughBorder, "stepper-size", &stepperSize,
                         "has-secondary-backward-stepper", &secondaryBackward,
                         "has-forward-stepper", &forward, NULL);
    int troughStart = ThumbTroughStart(scrollbar);
    int troughEnd = extent - LumoVex_Metric(troughBorder) -
                    ((secondaryBackward ? 1 : 0) + (forward ? 1 : 0)) * LumoVex_Metric(stepperSize);
    int trough = troughEnd - troughStart;
    if (trough <= 0) {
        return false;
    }
    GtkSliderInTrough(troughStart, trough, MinSliderLength(scrollbar), place, start, length);
    return true;
}

/* Where a theme with "trough-side-details" changes from the lower part of
 * the trough to the upper, from the trough's start: at the middle of
 * GtkRange's slider for the view, else at the trough's middle.  `trough`
 * and `window` are in the same coordinates. */
static int TroughSplit(const LumoVex_Paint &p, int horizontal, Ttk_Box trough, Ttk_Box window) {
    int sliderStart = 0, sliderLength = 0;
    int extent = horizontal ? window.width : window.height;
    if (GtkSliderInWindow(p.widget, extent, DrawnView(p), &sliderStart, &sliderLength)) {
        int middle = (horizontal ? window.x : window.y) + sliderStart + sliderLength / 2;
        return middle - (horizontal ? trough.x : trough.y);
    }
    return horizontal ? trough.width / 2 : trough.height / 2;
}

/* The trough over the whole window at `window` in the pixmap, beside the
 * steppers where the theme says so.  A real range's trough lies over its
 * parent's background, which themes with rounded troughs leave at the
 * corners (NOTE-FRESH-PIXMAP). */
static void PaintTroughIn(const LumoVex_Paint &p, Ttk_Box window) {
    int horizontal = p.cache->orientation == TTK_ORIENT_HORIZONTAL;
    Ttk_Box trough = TroughBesideSteppers(p.widget, horizontal, window);
    LumoVex_PaintRangeTroughParts(p, trough, TroughSplit(p, horizontal, trough, window), true);
}

static void PaintTrough(LumoVex_Paint &p) {
    LumoVex_AllocateWidget(p.widget, 0, 0, p.width, p.height);
    PaintTroughIn(p, Ttk_MakeBox(0, 0, p.width, p.height));
}

/* The trough's look: the view, where the theme splits it. */
static void DescribeTrough(LumoVex_Paint &p) {
    DescribeView(p);
}

/* ---- thumb ---- */

static void ThumbSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                      Ttk_Padding *paddingPtr) {
    GtkWidget *widget = s.widget;
    gint sliderWidth = 0, minSliderLength = 2;
    gtk_widget_style_get(widget, "slider-width", &sliderWidth, "min-slider-length",
                         &minSliderLength, NULL);
    sliderWidth = LumoVex_Metric(sliderWidth);
    minSliderLength = LumoVex_Metric(minSliderLength);
    *widthPtr = IsHorizontal(s.cache) ? minSliderLength : sliderWidth;
    *heightPtr = IsHorizontal(s.cache) ? sliderWidth : minSliderLength;
    *paddingPtr = Ttk_UniformPadding(0);
}

/* GtkRange's slider along the axis, as an offset into the thumb's box and
 * a length (gtk_range_calc_layout), from Ttk's thumb and the visible
 * fraction.  False when the trough cannot be told from them. */
static bool GtkSliderInThumb(int thumbStart, int thumbLength, int minimum, int expectedStart,
                             const ThumbPlace &place, int *offset, int *length) {
    double visible = place.last - place.first;
    int troughStart = 0, trough = 0;
    if (!place.known || visible >= 1.0 || thumbLength <= minimum ||
        !TtkTroughOfThumb(thumbStart, thumbLength, minimum, expectedStart, place, &troughStart,
                          &trough)) {
        return false;
    }
    int start = 0, slider = 0;
    GtkSliderInTrough(troughStart, trough, minimum, place, &start, &slider);
    *offset = std::max(0, std::min(start - thumbStart, thumbLength - slider));
    *length = slider;
    return true;
}

static void PaintThumb(LumoVex_Paint &p) {
    int horizontal = p.cache->orientation == TTK_ORIENT_HORIZONTAL;
    int offset = 0, length = 0;
    int thumbStart = horizontal ? p.box.x : p.box.y;
    int thumbLength = horizontal ? p.width : p.height;
    if (!GtkSliderInThumb(thumbStart, thumbLength, MinSliderLength(p.widget),
                          ThumbTroughStart(p.widget), DrawnView(p), &offset, &length)) {
        LumoVex_PaintRangeSlider(p, "slider");
        return;
    }
    /* The trough as the trough element paints it, shifted to this box. */
    int width = Tk_Width(p.tkwin), height = Tk_Height(p.tkwin);
    LumoVex_AllocateWidget(p.widget, -p.box.x, -p.box.y, width, height);
    PaintTroughIn(p, Ttk_MakeBox(-p.box.x, -p.box.y, width, height));
    Ttk_Box slider = horizontal ? Ttk_MakeBox(offset, 0, length, p.height)
                                : Ttk_MakeBox(0, offset, p.width, length);
    SavedAdjustment saved = SetViewAdjustment(p.widget, DrawnView(p));
    gtk_paint_slider(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget,
                     "slider", slider.x, slider.y, slider.width, slider.height,
                     p.cache->gtkOrientation);
    RestoreAdjustment(saved);
}

/* The thumb's look: where it lies in its window and the visible fraction
 * (NOTE-THUMB-PLACE). */
static void DescribeThumb(LumoVex_Paint &p) {
    LumoVex_DescribeRangeSlider(p);
    LumoVex_DescribeWindowPlace(p);
    DescribeView(p);
}

/* ---- arrows ---- */

static void StepperSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                        Ttk_Padding *paddingPtr) {
    GtkWidget *widget = s.widget;
    gint stepperSize = 0, sliderWidth = 0;
    gtk_widget_style_get(widget, "stepper-size", &stepperSize, "slider-width", &sliderWidth,
                         NULL);
    stepperSize = LumoVex_Metric(stepperSize);
    sliderWidth = LumoVex_Metric(sliderWidth);
    *widthPtr = IsHorizontal(s.cache) ? stepperSize : sliderWidth;
    *heightPtr = IsHorizontal(s.cache) ? sliderWidth : stepperSize;
    *paddingPtr = LumoVex_ThicknessPadding(widget->style);
}

/* A stepper's part: whether it scrolls backward; its arrow points that
 * way along the cache entry's orientation. */
typedef struct StepperPart {
    bool backward;
} StepperPart;

static const StepperPart backStepper = {true};
static const StepperPart forwardStepper = {false};

static GtkArrowType StepperArrow(const LumoVex_Paint &p) {
    bool backward = ((const StepperPart *)p.part)->backward;
    if (IsHorizontal(p.cache)) {
        return backward ? GTK_ARROW_LEFT : GTK_ARROW_RIGHT;
    }
    return backward ? GTK_ARROW_UP : GTK_ARROW_DOWN;
}

/*
 * GtkRange's draw_stepper: the stepper's box, raised or, held down, sunk;
 * the arrow "arrow-scaling" of the box, centred, moved by the arrow
 * displacement while held down.  Themes round the stepper's corners over
 * the scrollbar's parent (NOTE-FRESH-PIXMAP), and some tell the steppers at
 * each end apart by where they lie in it.
 */
static void PaintStepper(LumoVex_Paint &p) {
    GtkArrowType arrowType = StepperArrow(p);
    const char *detail =
        p.cache->orientation == TTK_ORIENT_HORIZONTAL ? "hscrollbar" : "vscrollbar";
    LumoVex_AllocateAroundBox(p);
    SavedAdjustment saved = SetViewAdjustment(p.widget, DrawnView(p));
    GtkStyle *style = LumoVex_WidgetStyle(p);
    gtk_paint_box(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail, 0, 0,
                  p.width, p.height);
    gfloat scaling = 0.5f;
    gint displacementX = 0, displacementY = 0;
    gtk_widget_style_get(p.widget, "arrow-scaling", &scaling, "arrow-displacement-x",
                         &displacementX, "arrow-displacement-y", &displacementY, NULL);
    int arrowWidth = (int)(p.width * scaling), arrowHeight = (int)(p.height * scaling);
    int arrowX = (p.width - arrowWidth) / 2, arrowY = (p.height - arrowHeight) / 2;
    if (p.gtkShadow == GTK_SHADOW_IN) {
        arrowX += displacementX;
        arrowY += displacementY;
    }
    gtk_paint_arrow(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail,
                    arrowType, TRUE, arrowX, arrowY, arrowWidth, arrowHeight);
    RestoreAdjustment(saved);
}

/* A stepper's look: its place round the hidden scrollbar, and of the view
 * only whether it is at either end.  The paint writes the view onto the
 * adjustment and puts it back, so the adjustment it finds is not read;
 * GTK tells steppers apart by the ends alone (their sensitivity), so a
 * view moving in between is one look. */
static void DescribeStepper(LumoVex_Paint &p) {
    ThumbPlace view = DrawnView(p);
    LumoVex_DescribeAroundBox(p);
    if (!view.known) {
        DescribeView(p);
        return;
    }
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_VIEW_AT_START, view.first <= 0.0 ? 1.0 : 0.0);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_VIEW_AT_END, view.last >= 1.0 ? 1.0 : 0.0);
    p.lookIgnores = LUMOVEX_LOOK_NO_ADJUSTMENT;
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, stepper; size step, flags. */
#define PREAMBLE (LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS)
#define STEPPER_LOOK(part)                                                                 \
    {LumoVex_GetScrollBar, PaintStepper, DescribeStepper, PREAMBLE, LumoVex_StepperStates, &part}
const LumoVex_Gtk2PartRow LumoVex_Gtk2ScrollbarParts[] = {
    {LumoVex_Part::ScrollbarTrough,
     {LumoVex_GetScrollBar, PaintTrough, DescribeTrough, PREAMBLE, NULL, NULL}, TroughSize, 0},
    {LumoVex_Part::ScrollbarSlider,
     {LumoVex_GetScrollBar, PaintThumb, DescribeThumb, PREAMBLE, LumoVex_SliderStates, NULL},
     ThumbSize, 0},
    {LumoVex_Part::ScrollbarStepperBack, STEPPER_LOOK(backStepper), StepperSize, 0},
    {LumoVex_Part::ScrollbarStepperForward, STEPPER_LOOK(forwardStepper), StepperSize, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
#undef STEPPER_LOOK
#undef PREAMBLE
