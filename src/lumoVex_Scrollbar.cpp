/*
 * lumoVex_Scrollbar.cpp --
 *   Scrollbar elements: trough, thumb, the arrows at each end and their
 *   secondary arrows, once per orientation, painted by the cache's hidden
 *   GtkHScrollbar or GtkVScrollbar; and a grip that takes no space.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} ScrollbarElement;

static Ttk_ElementOptionSpec ScrollbarTroughElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec ScrollbarThumbElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec ScrollbarUpArrowElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec ScrollbarDownArrowElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec ScrollbarEmptyArrowElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static int IsHorizontal(void *clientData) {
    return ((LumoVex_WidgetCache *)clientData)->orientation == TTK_ORIENT_HORIZONTAL;
}

/* ---- trough ---- */

static void ScrollbarTroughElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                           Ttk_Padding *paddingPtr) {
    LumoVex_TroughGeometry(clientData, LumoVex_GetScrollBar, paddingPtr);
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

/* Ttk tells a scrollbar's trough nothing of where the thumb is: a theme
 * with "trough-side-details" gets its two parts split at the middle.  A
 * real range's trough lies over its parent's background, which themes
 * with rounded troughs leave at the corners (NOTE-FRESH-PIXMAP). */
static void PaintTrough(LumoVex_Paint &p) {
    LumoVex_AllocateWidget(p.widget, 0, 0, p.width, p.height);
    int horizontal = p.cache->orientation == TTK_ORIENT_HORIZONTAL;
    Ttk_Box trough = TroughBesideSteppers(p.widget, horizontal,
                                          Ttk_MakeBox(0, 0, p.width, p.height));
    int split = horizontal ? trough.width / 2 : trough.height / 2;
    LumoVex_PaintRangeTroughParts(p, trough, split, true);
}

static const LumoVex_ElementLook TroughLook = {
    LumoVex_GetScrollBar, PaintTrough, LumoVex_DescribeNothing,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, 0
};

static void ScrollbarTroughElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                       Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, TroughLook);
}

/* ---- thumb ---- */

static void ScrollbarThumbElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                          int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, LumoVex_GetScrollBar);
    if (widget == NULL) {
        return;
    }
    gint sliderWidth = 0, minSliderLength = 2;
    gtk_widget_style_get(widget, "slider-width", &sliderWidth, "min-slider-length",
                         &minSliderLength, NULL);
    sliderWidth = LumoVex_Metric(sliderWidth);
    minSliderLength = LumoVex_Metric(minSliderLength);
    *widthPtr = IsHorizontal(clientData) ? minSliderLength : sliderWidth;
    *heightPtr = IsHorizontal(clientData) ? sliderWidth : minSliderLength;
    *paddingPtr = Ttk_UniformPadding(0);
}

static void PaintThumb(LumoVex_Paint &p) {
    LumoVex_PaintRangeSlider(p, "slider");
}

static const LumoVex_ElementLook ThumbLook = {
    LumoVex_GetScrollBar, PaintThumb, LumoVex_DescribeRangeSlider,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_SLIDER
};

static void ScrollbarThumbElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                      Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, ThumbLook);
}

/* ---- arrows ---- */

static void ScrollbarUpArrowElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                            int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, LumoVex_GetScrollBar);
    if (widget == NULL) {
        return;
    }
    gint stepperSize = 0, sliderWidth = 0;
    gtk_widget_style_get(widget, "stepper-size", &stepperSize, "slider-width", &sliderWidth,
                         NULL);
    stepperSize = LumoVex_Metric(stepperSize);
    sliderWidth = LumoVex_Metric(sliderWidth);
    *widthPtr = IsHorizontal(clientData) ? stepperSize : sliderWidth;
    *heightPtr = IsHorizontal(clientData) ? sliderWidth : stepperSize;
    *paddingPtr = LumoVex_ThicknessPadding(widget->style);
}

static void ScrollbarDownArrowElementGeometry(void *clientData, void *elementRecord,
                                              Tk_Window tkwin, int *widthPtr, int *heightPtr,
                                              Ttk_Padding *paddingPtr) {
    ScrollbarUpArrowElementGeometry(clientData, elementRecord, tkwin, widthPtr, heightPtr,
                                    paddingPtr);
}

/* Themes round the stepper's corners over the scrollbar's parent
 * (NOTE-FRESH-PIXMAP), and some tell the steppers at each end apart by
 * where they lie in it. */
static void PaintStepper(LumoVex_Paint &p, GtkArrowType arrowType) {
    const char *detail =
        p.cache->orientation == TTK_ORIENT_HORIZONTAL ? "hscrollbar" : "vscrollbar";
    LumoVex_AllocateAroundBox(p);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    gtk_paint_box(style, p.pixmap, p.gtkState, GTK_SHADOW_IN, NULL, p.widget, detail, 0, 0,
                  p.width, p.height);
    gtk_paint_arrow(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail,
                    arrowType, FALSE, 0, 0, p.width, p.height);
}

static void PaintUpStepper(LumoVex_Paint &p) {
    PaintStepper(p, p.cache->orientation == TTK_ORIENT_HORIZONTAL ? GTK_ARROW_LEFT
                                                                  : GTK_ARROW_UP);
}

static void PaintDownStepper(LumoVex_Paint &p) {
    PaintStepper(p, p.cache->orientation == TTK_ORIENT_HORIZONTAL ? GTK_ARROW_RIGHT
                                                                  : GTK_ARROW_DOWN);
}

static const LumoVex_ElementLook UpStepperLook = {
    LumoVex_GetScrollBar, PaintUpStepper, LumoVex_DescribeAroundBox,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_STEPPERS
};
static const LumoVex_ElementLook DownStepperLook = {
    LumoVex_GetScrollBar, PaintDownStepper, LumoVex_DescribeAroundBox,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_STEPPERS
};

static void ScrollbarUpArrowElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                        Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, UpStepperLook);
}

static void ScrollbarDownArrowElementDraw(void *clientData, void *, Tk_Window tkwin,
                                          Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, DownStepperLook);
}

static void ScrollbarUpSubArrowElementDraw(void *clientData, void *elementRecord,
                                           Tk_Window tkwin, Drawable d, Ttk_Box box,
                                           Ttk_State state) {
    ScrollbarUpArrowElementDraw(clientData, elementRecord, tkwin, d, box, state);
}

static void ScrollbarDownSubArrowElementDraw(void *clientData, void *elementRecord,
                                             Tk_Window tkwin, Drawable d, Ttk_Box box,
                                             Ttk_State state) {
    ScrollbarDownArrowElementDraw(clientData, elementRecord, tkwin, d, box, state);
}

/* ---- element specs ---- */

static Ttk_ElementSpec ScrollbarTroughElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScrollbarElement), ScrollbarTroughElementOptions,
    ScrollbarTroughElementGeometry, ScrollbarTroughElementDraw
};
static Ttk_ElementSpec ScrollbarThumbElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScrollbarElement), ScrollbarThumbElementOptions,
    ScrollbarThumbElementGeometry, ScrollbarThumbElementDraw
};
static Ttk_ElementSpec ScrollbarUpArrowElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScrollbarElement), ScrollbarUpArrowElementOptions,
    ScrollbarUpArrowElementGeometry, ScrollbarUpArrowElementDraw
};
static Ttk_ElementSpec ScrollbarDownArrowElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScrollbarElement), ScrollbarDownArrowElementOptions,
    ScrollbarDownArrowElementGeometry, ScrollbarDownArrowElementDraw
};
static Ttk_ElementSpec ScrollbarUpSubArrowElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScrollbarElement), ScrollbarEmptyArrowElementOptions,
    ScrollbarUpArrowElementGeometry, ScrollbarUpSubArrowElementDraw
};
static Ttk_ElementSpec ScrollbarDownSubArrowElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ScrollbarElement), ScrollbarEmptyArrowElementOptions,
    ScrollbarUpArrowElementGeometry, ScrollbarDownSubArrowElementDraw
};

int LumoVex_Init_Scrollbar(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                           Ttk_Theme theme) {
    void *h = LumoVex_CacheEntry(cachePair, 0);
    void *v = LumoVex_CacheEntry(cachePair, 1);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scrollbar.trough",
                        &ScrollbarTroughElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scrollbar.trough",
                        &ScrollbarTroughElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scrollbar.thumb",
                        &ScrollbarThumbElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scrollbar.thumb",
                        &ScrollbarThumbElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scrollbar.leftarrow",
                        &ScrollbarUpArrowElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scrollbar.uparrow",
                        &ScrollbarUpArrowElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scrollbar.rightarrow",
                        &ScrollbarDownArrowElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scrollbar.downarrow",
                        &ScrollbarDownArrowElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scrollbar.subleftarrow",
                        &ScrollbarUpSubArrowElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scrollbar.subuparrow",
                        &ScrollbarUpSubArrowElementSpec, v);
    Ttk_RegisterElement(interp, theme, "Horizontal.Scrollbar.subrightarrow",
                        &ScrollbarDownSubArrowElementSpec, h);
    Ttk_RegisterElement(interp, theme, "Vertical.Scrollbar.subdownarrow",
                        &ScrollbarDownSubArrowElementSpec, v);
    /* No cache: a grip node in a scrollbar layout takes no space and shows
     * nothing. */
    Ttk_RegisterElement(interp, theme, "Scrollbar.grip", &ScrollbarTroughElementSpec, NULL);
    return TCL_OK;
}
