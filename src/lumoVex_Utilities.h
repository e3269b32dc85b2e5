/*
 * lumoVex_Utilities.h --
 *   Widget getters, the Ttk state to GTK state/shadow mapping, the element
 *   drawing frame and the helpers the element modules share.
 */
#ifndef LUMOVEX_UTILITIES_H
#define LUMOVEX_UTILITIES_H

#include "lumoVex_GtkApp.h"

/* ---- widget getters: each makes its hidden widget on first demand ---- */

GtkWidget *LumoVex_GetButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetCheckButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetRadioButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetToolButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetFrame(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetEntry(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetCombobox(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetComboboxEntry(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHScrollBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVScrollBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetScrollBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHScale(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVScale(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetScale(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHProgressBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVProgressBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetProgressBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetStatusBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHPaned(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVPaned(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetPaned(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetNotebook(LumoVex_WidgetCache *cache);
/* The cache's hidden window itself (the size grip paints with it). */
GtkWidget *LumoVex_GetHiddenWindow(LumoVex_WidgetCache *cache);

/* ---- state and shadow mapping ---- */

enum {
    LUMOVEX_SECTION_ALL      = 0x01,
    LUMOVEX_SECTION_BUTTONS  = 0x02,
    LUMOVEX_SECTION_ENTRY    = 0x04,
    LUMOVEX_SECTION_SLIDER   = 0x08,
    LUMOVEX_SECTION_STEPPERS = 0x10,
    LUMOVEX_SECTION_TROUGH   = 0x20,
    LUMOVEX_SECTION_SASH     = 0x40,
    LUMOVEX_SECTION_TABS     = 0x80
};

typedef struct LumoVex_StateTable {
    guint32 gtkState;
    guint32 gtkShadow;
    guint32 value;
    guint32 onBits;
    guint32 offBits;
    guint32 sections;
} LumoVex_StateTable;

/* A caller-supplied table ends with a row whose sections are 0. */
int LumoVex_StateShadowTableLookup(const LumoVex_StateTable *table, unsigned int ttkState,
                                   GtkStateType &gtkState, GtkShadowType &gtkShadow,
                                   unsigned int sectionFlags);

/* ---- the element drawing frame ---- */

/*
 * What an element's paint steps work with: the attached style, the pixmap,
 * the hidden widget and the request Ttk made.  `width` and `height` are the
 * element's picture (the box, plus the rows an element asks for below it),
 * painted at (0, 0) of `pixmap`; `copyHeight` is how many of its rows the
 * frame copies onto the box.  Paint steps read these and paint; the frame
 * alone copies.  (An element too large for one pixmap is painted once per
 * tile, `pixmap` then being a drawable that shows that tile of the picture:
 * paint steps need not know.)
 */
typedef struct LumoVex_Paint {
    LumoVex_WidgetCache *cache;
    GtkStyle *style;
    GdkPixmap *pixmap;
    GtkWidget *widget;
    Tk_Window tkwin;
    Drawable drawable;
    Ttk_Box box;
    Ttk_State state;
    int width;
    int height;
    int copyHeight;
} LumoVex_Paint;

typedef GtkWidget *(LumoVex_WidgetGetter)(LumoVex_WidgetCache *cache);
typedef void (LumoVex_PaintSteps)(LumoVex_Paint &paint);

/*
 * How an element's picture reaches the drawable, when it is not simply the
 * box: `extraHeight` rows painted below the box, `copyHeight` rows copied
 * onto the box at the end (0: the box's height), and a first paint copied
 * on its own before the element's paint steps run: `firstPaint` paints the
 * whole picture, its top `firstHeight` rows (none when 0) are copied to
 * (firstX, firstY) of the drawable, then the element's paint steps paint
 * over it.
 */
typedef struct LumoVex_FrameCopies {
    int extraHeight;
    int copyHeight;
    LumoVex_PaintSteps *firstPaint;
    int firstHeight;
    int firstX;
    int firstY;
} LumoVex_FrameCopies;

/*
 * An element's describe step, which opts it in to the look cache: it
 * writes onto the hidden widget every value its paint steps would write
 * there from anything but the Ttk state, the picture's size and the cache
 * entry (a slider's position, from the window's size and the box's place),
 * so that the look read from the widget afterwards is the one the paint
 * would show.  An element whose paint reads anything else is not opted in.
 * The frame skips the paint when that look is kept (lumoVex_LookCache.h).
 */
typedef void (LumoVex_DescribeSteps)(LumoVex_Paint &paint);

/* The describe step of an element whose paint depends on nothing else. */
void LumoVex_DescribeNothing(LumoVex_Paint &paint);

/* The describe step of a range's slider: moves the range to the slider. */
void LumoVex_DescribeRangeSlider(LumoVex_Paint &paint);

/*
 * Runs one element draw: checks GTK, the cache, its hidden window and
 * style; makes a pixmap of the box's size (plus `copies->extraHeight`
 * rows); fetches the widget with `getter` (none when null); runs `paint`;
 * copies the box's rows (or as `copies` says) onto the drawable at the box
 * and releases the pixmap.  Draws nothing when any of these is missing.
 * With `describe`, a look painted before is copied instead of painted.
 */
void LumoVex_DrawElement(void *clientData, Tk_Window tkwin, Drawable drawable,
                         Ttk_Box box, Ttk_State state, LumoVex_WidgetGetter *getter,
                         LumoVex_PaintSteps *paint, const LumoVex_FrameCopies *copies = NULL,
                         LumoVex_DescribeSteps *describe = NULL);

void LumoVex_CopyGtkPixmapOnToDrawable(GdkDrawable *pixmap, Drawable drawable, Tk_Window tkwin,
                                       int srcX, int srcY, int width, int height,
                                       int dstX, int dstY);

/* ---- paint helpers the element modules share ---- */

/* Fills the whole pixmap with the style's default background in `gtkState`. */
void LumoVex_FillBackground(const LumoVex_Paint &paint, GtkStateType gtkState);

/*
 * The style the hidden widget itself paints with.  GTK's rc files give each
 * widget class a style of its own (a button's colours and thickness need
 * not be its window's), so a face painted with the window's style would not
 * look like the real widget.  The frame's style when there is no widget.
 */
static inline GtkStyle *LumoVex_WidgetStyle(const LumoVex_Paint &paint) {
    return paint.widget && paint.widget->style ? paint.widget->style : paint.style;
}

/* Paint steps that only fill the whole pixmap with the normal background. */
void LumoVex_PaintNormalBackground(LumoVex_Paint &paint);

/* Check and radio indicators size alike: the indicator is the widget's
 * "indicator-size" square with no padding, and the border around the
 * content pads by its "indicator-spacing".  Both leave the outputs alone
 * when there is no cache or GTK is not initialised. */
void LumoVex_IndicatorGeometry(void *clientData, LumoVex_WidgetGetter *getter, int *widthPtr,
                               int *heightPtr, Ttk_Padding *paddingPtr);
void LumoVex_IndicatorSpacing(void *clientData, LumoVex_WidgetGetter *getter,
                              Ttk_Padding *paddingPtr);

/* Gives the widget a size request of width x height unless it has that one
 * already: GTK freezes and thaws the widget's notifications on every call,
 * even when nothing changes. */
void LumoVex_RequestSize(GtkWidget *widget, int width, int height);

/* Sets GTK_HAS_FOCUS on the widget when the Ttk state has focus, clears it otherwise. */
void LumoVex_MirrorFocus(GtkWidget *widget, Ttk_State state);

/*
 * What a real GtkEntry shows around its frame, in two layers.  Its own
 * window's background, the base colour for `gtkState`, fills the box (the
 * frame's gaps and corners); the text area inside the frame is a child
 * window painted as a flat box "entry_bg", over whatever the theme's frame
 * painter drew there.  LumoVex_PaintEntryBase lays down both at once,
 * before the frame.
 */
void LumoVex_PaintEntryWindow(const LumoVex_Paint &paint, GtkWidget *entry,
                              GtkStateType gtkState);
void LumoVex_PaintEntryTextArea(const LumoVex_Paint &paint, GtkWidget *entry,
                                GtkStateType gtkState);
void LumoVex_PaintEntryBase(const LumoVex_Paint &paint, GtkWidget *entry, GtkStateType gtkState);

/* The fraction of the window's extent along the cache's orientation at
 * which the centre of `box` lies, in [0, 1]; 0 when the extent is 0. */
double LumoVex_ValueFromSlider(LumoVex_WidgetCache *cache, Tk_Window tkwin, Ttk_Box box);

/* Moves the hidden range's adjustment to the slider's fraction; a window of
 * no extent leaves it where it is, so GTK is never handed NaN. */
void LumoVex_PositionRange(GtkWidget *range, LumoVex_WidgetCache *cache, Tk_Window tkwin,
                           Ttk_Box box);

/*
 * Sizes and paddings read from a theme are clamped to 0..LUMOVEX_MAX_METRIC
 * before Ttk sees them.  A gtkrc may say anything, and X sizes are 16 bits:
 * a window of 65536 pixels or more makes Tk send requests the server
 * rejects, which ends the application.
 */
enum { LUMOVEX_MAX_METRIC = 1024 };
int LumoVex_Metric(int value);
Ttk_Padding LumoVex_MetricPadding(int left, int top, int right, int bottom);
Ttk_Padding LumoVex_UniformMetricPadding(int pad);
/* The style's x/ythickness on every side, clamped. */
Ttk_Padding LumoVex_ThicknessPadding(const GtkStyle *style);

/* The widget a size procedure reads: `getter`'s widget of the cache, or
 * null when there is no cache or GTK is not initialised. */
GtkWidget *LumoVex_SizingWidget(void *clientData, LumoVex_WidgetGetter *getter);

/* The trough of a GtkRange (scrollbar or scale) in the trough's mapped
 * state: one "trough" box, or "trough-upper" and "trough-lower" halves when
 * the theme sets "trough-side-details". */
void LumoVex_PaintRangeTrough(LumoVex_Paint &paint);

/* A range trough's padding: the widget's "trough-border" on every side. */
void LumoVex_TroughGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                            Ttk_Padding *paddingPtr);

/* The slider of a GtkRange: moves the hidden range to the slider's place,
 * fills the normal background and paints the slider with `detail`. */
void LumoVex_PaintRangeSlider(const LumoVex_Paint &paint, const char *detail);

#endif
