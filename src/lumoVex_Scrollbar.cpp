/*
 * lumoVex_Scrollbar.cpp --
 *   Scrollbar elements: trough, thumb, the arrows at each end and their
 *   secondary arrows, once per orientation, painted by the cache's hidden
 *   GtkHScrollbar or GtkVScrollbar; and a grip that takes no space.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "lumoVex_ElementTable.h"
#include "lumoVex_AskWindow.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Metrics.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_PartStates.h"
#include "gtk2/lumoVex_Widgets.h"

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

static ThumbPlace ScrollbarFractions(Tk_Window tkwin) {
    ThumbPlace place = {false, 0.0, 0.0};
    if (tkwin == NULL || strcmp(Tk_Class(tkwin), "TScrollbar") != 0) {
        return place;
    }
    Tcl_Obj *view = LumoVex_AskWindow(tkwin, Tk_PathName(tkwin), "get");
    if (view == NULL) {
        return place;
    }
    Tcl_Obj **values;
    Tcl_Size count;
    if (Tcl_ListObjGetElements(NULL, view, &count, &values) == TCL_OK && count == 2 &&
        Tcl_GetDoubleFromObj(NULL, values[0], &place.first) == TCL_OK &&
        Tcl_GetDoubleFromObj(NULL, values[1], &place.last) == TCL_OK) {
        place.known = place.first >= 0.0 && place.last <= 1.0 && place.first < place.last;
    }
    Tcl_DecrRefCount(view);
    return place;
}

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

/*
 * The view last asked for, one per interpreter (the table's shared data).
 * A scrollbar's elements draw one after another into one drawable (Ttk's
 * buffer for this redisplay), the trough first: the trough asks for the
 * view afresh, the elements drawn into the same drawable after it use
 * that answer.  The draws hand the view to the paint steps as the paint's
 * record.
 */
typedef struct AskedView {
    Tk_Window window;
    Drawable drawable;
    ThumbPlace view;
} AskedView;

static const ThumbPlace &AskView(void *shared, Tk_Window tkwin, Drawable d) {
    AskedView *asked = (AskedView *)shared;
    asked->view = ScrollbarFractions(tkwin);
    asked->window = tkwin;
    asked->drawable = d;
    return asked->view;
}

static const ThumbPlace &ViewOf(void *shared, Tk_Window tkwin, Drawable d) {
    AskedView *asked = (AskedView *)shared;
    if (tkwin != asked->window || d != asked->drawable) {
        return AskView(shared, tkwin, d);
    }
    return asked->view;
}

static const ThumbPlace &DrawnView(const LumoVex_Paint &p) {
    return *(const ThumbPlace *)p.record;
}

/* The view in a look's key. */
static void DescribeView(LumoVex_Paint &p) {
    const ThumbPlace &view = DrawnView(p);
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

static void TroughSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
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

/* The trough asks for the view afresh. */
static void TroughDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                       Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    if (data->cache == NULL || !LumoVex_GtkInitialised()) {
        return;
    }
    const ThumbPlace &view = AskView(data->shared, tkwin, d);
    LumoVex_DrawRow(data, &view, tkwin, d, box, state);
}

/* ---- thumb ---- */

static void ThumbSize(const LumoVex_Sizing &s, int *widthPtr, int *heightPtr,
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

static void ThumbDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                      Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    if (data->cache == NULL || !LumoVex_GtkInitialised()) {
        return;
    }
    const ThumbPlace &view = ViewOf(data->shared, tkwin, d);
    LumoVex_DrawRow(data, &view, tkwin, d, box, state);
}

/* ---- arrows ---- */

static void StepperSize(const LumoVex_Sizing &s, int *widthPtr, int *heightPtr,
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

/* A stepper's part: its arrow, and whether it scrolls backward. */
typedef struct StepperPart {
    GtkArrowType arrow;
    bool backward;
} StepperPart;

static const StepperPart leftStepper = {GTK_ARROW_LEFT, true};
static const StepperPart upStepper = {GTK_ARROW_UP, true};
static const StepperPart rightStepper = {GTK_ARROW_RIGHT, false};
static const StepperPart downStepper = {GTK_ARROW_DOWN, false};

/*
 * GtkRange's draw_stepper: the stepper's box, raised or, held down, sunk;
 * the arrow "arrow-scaling" of the box, centred, moved by the arrow
 * displacement while held down.  Themes round the stepper's corners over
 * the scrollbar's parent (NOTE-FRESH-PIXMAP), and some tell the steppers at
 * each end apart by where they lie in it.
 */
static void PaintStepper(LumoVex_Paint &p) {
    GtkArrowType arrowType = ((const StepperPart *)p.part)->arrow;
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
    const ThumbPlace &view = DrawnView(p);
    LumoVex_DescribeAroundBox(p);
    if (!view.known) {
        DescribeView(p);
        return;
    }
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_VIEW_AT_START, view.first <= 0.0 ? 1.0 : 0.0);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_VIEW_AT_END, view.last >= 1.0 ? 1.0 : 0.0);
    p.lookIgnores = LUMOVEX_LOOK_NO_ADJUSTMENT;
}

/* GtkRange's steppers are insensitive at the end they scroll towards
 * ("stepper-sensitivity" auto): the backward ones while the view is at the
 * start, the forward ones while it is at the end. */
static void StepperDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                        Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    if (data->cache == NULL) {
        return;
    }
    const ThumbPlace &view = ViewOf(data->shared, tkwin, d);
    bool backward = ((const StepperPart *)data->row->look.part)->backward;
    if (view.known && (backward ? view.first <= 0.0 : view.last >= 1.0)) {
        state |= TTK_STATE_DISABLED;
    }
    LumoVex_DrawRow(data, &view, tkwin, d, box, state);
}

/* ---- the table ---- */

/* Each part its own draw: they find the scrollbar's view, which Ttk does
 * not hand an element; the generic size. */
static Ttk_ElementSpec TroughSpec = {TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions,
                                     LumoVex_ElementSize, TroughDraw};
static Ttk_ElementSpec ThumbSpec = {TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions,
                                    LumoVex_ElementSize, ThumbDraw};
static Ttk_ElementSpec StepperSpec = {TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions,
                                      LumoVex_ElementSize, StepperDraw};

/* Columns: element, spec, cache entry; look: getter, paint step, describe
 * step, preamble, state table, part; size step, flags.  Secondary arrows
 * are the same steppers again. */
#define PREAMBLE (LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS)
#define TROUGH_LOOK {LumoVex_GetScrollBar, PaintTrough, DescribeTrough, PREAMBLE, NULL, NULL}
#define THUMB_LOOK                                                                         \
    {LumoVex_GetScrollBar, PaintThumb, DescribeThumb, PREAMBLE, LumoVex_SliderStates, NULL}
#define STEPPER_LOOK(part)                                                                 \
    {LumoVex_GetScrollBar, PaintStepper, DescribeStepper, PREAMBLE, LumoVex_StepperStates, &part}
#define H LUMOVEX_CACHE_FIRST
#define V LUMOVEX_CACHE_SECOND
static const LumoVex_ElementRow scrollbarRows[] = {
    {"Horizontal.Scrollbar.trough", &TroughSpec, H, TROUGH_LOOK, TroughSize, 0},
    {"Vertical.Scrollbar.trough", &TroughSpec, V, TROUGH_LOOK, TroughSize, 0},
    {"Horizontal.Scrollbar.thumb", &ThumbSpec, H, THUMB_LOOK, ThumbSize, 0},
    {"Vertical.Scrollbar.thumb", &ThumbSpec, V, THUMB_LOOK, ThumbSize, 0},
    {"Horizontal.Scrollbar.leftarrow", &StepperSpec, H, STEPPER_LOOK(leftStepper), StepperSize, 0},
    {"Vertical.Scrollbar.uparrow", &StepperSpec, V, STEPPER_LOOK(upStepper), StepperSize, 0},
    {"Horizontal.Scrollbar.rightarrow", &StepperSpec, H, STEPPER_LOOK(rightStepper), StepperSize, 0},
    {"Vertical.Scrollbar.downarrow", &StepperSpec, V, STEPPER_LOOK(downStepper), StepperSize, 0},
    {"Horizontal.Scrollbar.subleftarrow", &StepperSpec, H, STEPPER_LOOK(leftStepper), StepperSize, 0},
    {"Vertical.Scrollbar.subuparrow", &StepperSpec, V, STEPPER_LOOK(upStepper), StepperSize, 0},
    {"Horizontal.Scrollbar.subrightarrow", &StepperSpec, H, STEPPER_LOOK(rightStepper), StepperSize, 0},
    {"Vertical.Scrollbar.subdownarrow", &StepperSpec, V, STEPPER_LOOK(downStepper), StepperSize, 0},
    /* A grip node in a scrollbar layout takes no space and shows nothing. */
    {"Scrollbar.grip", NULL, LUMOVEX_CACHE_NONE, {NULL, NULL, NULL, 0, NULL, NULL}, NULL, 0},
    LUMOVEX_END_OF_TABLE
};
#undef H
#undef V
#undef STEPPER_LOOK
#undef THUMB_LOOK
#undef TROUGH_LOOK
#undef PREAMBLE

static void FreeAskedView(void *shared) {
    ckfree(shared);
}

int LumoVex_Init_Scrollbar(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                           Ttk_Theme theme) {
    AskedView *asked = (AskedView *)ckalloc(sizeof(AskedView));
    asked->window = NULL;
    asked->drawable = None;
    asked->view.known = false;
    asked->view.first = asked->view.last = 0.0;
    Ttk_RegisterCleanup(interp, asked, FreeAskedView);
    return LumoVex_RegisterElementTable(interp, theme, cachePair, scrollbarRows, asked);
}
