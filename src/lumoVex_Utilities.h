/*
 * lumoVex_Utilities.h --
 *   Widget getters, the Ttk state to GTK state/shadow mapping, the element
 *   drawing frame and the helpers the element modules share.
 */
#ifndef LUMOVEX_UTILITIES_H
#define LUMOVEX_UTILITIES_H

#include "lumoVex_GtkApp.h"
#include "lumoVex_PartStates.h"

/* ---- widget getters: each makes its hidden widget on first demand ---- */

GtkWidget *LumoVex_GetButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetCheckButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetRadioButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetToolButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetFrame(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetEntry(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetSpinButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetCombobox(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetComboboxEntry(LumoVex_WidgetCache *cache);
/* A GtkComboBox of the combobox elements alone: they paint its internal
 * toggle button, which engines (Oxygen) tie to its combo box, while the
 * menu button paints the shared GtkComboBox itself as its button. */
GtkWidget *LumoVex_GetReadonlyCombobox(LumoVex_WidgetCache *cache);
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
/* The button GTK makes as the header of a hidden GtkTreeView's one column:
 * themes style it by the path "*.GtkTreeView.GtkButton", not as a plain
 * button. */
GtkWidget *LumoVex_GetTreeHeader(LumoVex_WidgetCache *cache);

/* ---- state and shadow mapping: one table per part, lumoVex_PartStates.h ---- */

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
/*
 * The look key's part that a describe step writes: what else its paint
 * steps read, each value under the name of what it is.  The capacity is
 * fixed, so that a key compares as plain memory; a describe step that
 * writes more than fits leaves a key that cannot stand for its paint, and
 * the frame then paints afresh rather than keep or copy a picture under a
 * key short of an input.
 */
typedef enum LumoVex_KeyField {
    LUMOVEX_KEY_NONE = 0,
    LUMOVEX_KEY_BOX_X,           /* the box's place in its window */
    LUMOVEX_KEY_BOX_Y,
    LUMOVEX_KEY_WINDOW_WIDTH,    /* the window's size */
    LUMOVEX_KEY_WINDOW_HEIGHT,
    LUMOVEX_KEY_VIEW_FIRST,      /* a scrollbar's view, -1 when unknown */
    LUMOVEX_KEY_VIEW_LAST,
    LUMOVEX_KEY_VIEW_AT_START,   /* whether the view is at either end */
    LUMOVEX_KEY_VIEW_AT_END,
    LUMOVEX_KEY_GAP_SIDE,        /* a notebook tab's gap */
    LUMOVEX_KEY_BACKGROUND_RED,  /* a label's own background colour */
    LUMOVEX_KEY_BACKGROUND_GREEN,
    LUMOVEX_KEY_BACKGROUND_BLUE,
    LUMOVEX_KEY_SHADOW,          /* a frame's shadow type */
    LUMOVEX_KEY_TROUGH_SPLIT,    /* where a scale's trough parts meet */
    LUMOVEX_KEY_MINIMUM_FIRST,   /* which end of a scale comes first */
    LUMOVEX_KEY_END_BEFORE,      /* a slider's reach to either trough end */
    LUMOVEX_KEY_END_AFTER,
    LUMOVEX_KEY_ACROSS_PLACE,    /* a slider's place and room across */
    LUMOVEX_KEY_ACROSS_EXTENT,
    LUMOVEX_KEY_FRACTION         /* a progress bar's fraction */
} LumoVex_KeyField;

#define LUMOVEX_KEY_CAPACITY 6

typedef struct LumoVex_LookKey {
    int count;
    int overflowed;  /* a field was refused for want of room */
    int fields[LUMOVEX_KEY_CAPACITY];
    double values[LUMOVEX_KEY_CAPACITY];
} LumoVex_LookKey;

/* Empties `key`, every slot zero, so that equal keys are equal memory. */
void LumoVex_KeyClear(LumoVex_LookKey *key);

/* Adds `value` under `field`; returns 0, and marks the key as not holding
 * its paint's inputs, when it is full. */
int LumoVex_KeyAdd(LumoVex_LookKey *key, LumoVex_KeyField field, double value);

/* Whether `key` holds every value written into it. */
int LumoVex_KeyHolds(const LumoVex_LookKey *key);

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
    /* The Ttk state mapped with the state table of the element's part
     * (LumoVex_ElementLook); GTK_STATE_NORMAL and GTK_SHADOW_NONE for an
     * element that names none. */
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    /* The element record Ttk filled from the element's options, for the
     * paint and describe steps that read an option (null when the draw
     * hands none); and what the element's look says of its part
     * (LumoVex_ElementLook's part). */
    const void *record;
    const void *part;
    /* What else the paint steps read (an element option, the box's place in
     * its window), written by the element's describe step for the look
     * cache's key; empty otherwise. */
    LumoVex_LookKey lookKey;
    /* Cleared by a describe step when this look must be painted afresh. */
    int keepable;
    /* Set by a describe step: what of the hidden widget as found the look
     * leaves out of its key (LUMOVEX_LOOK_*), because the describe step
     * wrote it for this draw or the paint overrides it before reading. */
    unsigned int lookIgnores;
} LumoVex_Paint;

/*
 *   LUMOVEX_LOOK_NO_ADJUSTMENT  the range's adjustment's value and page size;
 *   LUMOVEX_LOOK_NO_PLACE       the allocation's x and y (the box's place
 *                               round the widget), which the describe step
 *                               wrote into the look key as far as the
 *                               pixels depend on it.
 */
enum {
    LUMOVEX_LOOK_NO_ADJUSTMENT = 0x1,
    LUMOVEX_LOOK_NO_PLACE      = 0x2
};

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

/* The describe step of a range's slider: moves the range to the slider and
 * allocates it round the box, as the slider's paint does. */
void LumoVex_DescribeRangeSlider(LumoVex_Paint &paint);

/* The describe step of an element whose paint allocates its hidden widget
 * round the box (LumoVex_AllocateAroundBox): does that allocation. */
void LumoVex_DescribeAroundBox(LumoVex_Paint &paint);

/* Adds the box's place in its window and the window's size to the look
 * key, for paint steps that paint parts of the whole widget round the box. */
void LumoVex_DescribeWindowPlace(LumoVex_Paint &paint);

/* The describe step of an element that paints its piece of the whole
 * widget, placed by where the box lies in the window: that place alone. */
void LumoVex_DescribePlaceInWindow(LumoVex_Paint &paint);

/*
 * What the frame does for an element before its paint steps, so that they
 * keep only their own paint calls:
 *   LUMOVEX_FILL_NORMAL   fills the whole pixmap with the window's normal
 *                         background first (NOTE-FRESH-PIXMAP);
 *   LUMOVEX_MIRROR_FOCUS  mirrors Ttk's focus on the hidden widget
 *                         (LumoVex_MirrorFocus).
 * The focus is mirrored before the fill, and both after the describe step
 * and the element's first paint (LumoVex_FrameCopies).
 */
enum {
    LUMOVEX_FILL_NORMAL  = 0x1,
    LUMOVEX_MIRROR_FOCUS = 0x2
};

/*
 * An element as the frame draws it: the hidden widget's getter (none when
 * null), the paint steps, the describe step that opts it in to the look
 * cache (none: never kept), the frame's preamble (the flags above), the
 * state table of the part it paints, whose rows give the paint's gtkState
 * and gtkShadow (null: none looked up), and what the paint steps read of
 * the part beyond that (an arrow's direction, a detail; null when
 * nothing), which is part of the look's key.
 */
typedef struct LumoVex_ElementLook {
    LumoVex_WidgetGetter *getter;
    LumoVex_PaintSteps *paint;
    LumoVex_DescribeSteps *describe;
    unsigned int preamble;
    const Ttk_StateTable *states;
    const void *part;
} LumoVex_ElementLook;

/*
 * Runs one element draw: checks GTK, the cache, its hidden window and
 * style; makes a pixmap of the box's size (plus `copies->extraHeight`
 * rows); fetches the widget with the look's getter; runs the preamble and
 * the paint steps; copies the box's rows (or as `copies` says) onto the
 * drawable at the box and releases the pixmap.  Draws nothing when any of
 * these is missing.  With a describe step, a look painted before is
 * copied instead of painted.  `record` reaches the paint steps as the
 * paint's record.
 */
void LumoVex_DrawElement(void *clientData, Tk_Window tkwin, Drawable drawable,
                         Ttk_Box box, Ttk_State state, const LumoVex_ElementLook &look,
                         const LumoVex_FrameCopies *copies = NULL,
                         const void *record = NULL);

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

/* Paint steps that only fill the whole pixmap with the normal background
 * (NOTE-FRESH-PIXMAP). */
void LumoVex_PaintNormalBackground(LumoVex_Paint &paint);

/*
 * Check and radio buttons, laid out, sized and painted as GtkCheckButton
 * and GtkRadioButton do it (see the source for the layout).  The indicator
 * element holds the indicator with its spacing; the border fills the
 * widget; the focus element keeps the focus line's room round the label
 * and draws GTK's focus indicator there.  All three paint what GTK shows
 * under the widget, the prelit flat box under the pointer included, over
 * the frame's fill: their looks ask for LUMOVEX_FILL_NORMAL and
 * LUMOVEX_MIRROR_FOCUS, the indicator's for LumoVex_IndicatorStates too.
 * The sizing helpers leave the outputs alone when there is no cache or GTK
 * is not initialised.
 */
typedef struct ToggleMetrics {
    int size, spacing, focus;
    gboolean interiorFocus;
} ToggleMetrics;
void LumoVex_IndicatorGeometry(void *clientData, LumoVex_WidgetGetter *getter, int *widthPtr,
                               int *heightPtr, Ttk_Padding *paddingPtr);
void LumoVex_ToggleBorderGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                  Ttk_Padding *paddingPtr);
void LumoVex_ToggleFocusGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                 Ttk_Padding *paddingPtr);
void LumoVex_PaintIndicator(LumoVex_Paint &paint, const char *detail, bool radio);
void LumoVex_PaintToggleBorder(LumoVex_Paint &paint, const char *detail);
void LumoVex_PaintToggleFocus(LumoVex_Paint &paint, const char *detail);

/* Gives the widget a size request of width x height unless it has that one
 * already: GTK freezes and thaws the widget's notifications on every call,
 * even when nothing changes. */
void LumoVex_RequestSize(GtkWidget *widget, int width, int height);

/*
 * The style properties by which GtkButton sizes and paints itself
 * (gtk_button_size_request, _gtk_button_paint): its thickness, the room
 * for the default look ("default-border", "default-outside-border"),
 * "inner-border" round the child, the focus line and its padding, and how
 * far a sunk-in button moves its child.  Read again only when the widget's
 * style changes.
 */
typedef struct LumoVex_ButtonMetrics {
    GtkBorder defaultBorder;
    GtkBorder defaultOutsideBorder;
    GtkBorder innerBorder;
    int xthickness, ythickness;
    int focusWidth, focusPad;
    gboolean interiorFocus;
    int displacementX, displacementY;
    gboolean displaceFocus;
} LumoVex_ButtonMetrics;
const LumoVex_ButtonMetrics *LumoVex_GetButtonMetrics(GtkWidget *button);

/* GtkEntry's inner border: its own "inner-border" property when set, else
 * the style's, else GTK's built-in 2 on every side (also for a widget that
 * is no entry). */
GtkBorder LumoVex_EntryInnerBorder(GtkWidget *entry);

/*
 * Where GtkButton puts its child inside its allocation: the thickness, the
 * inner border, the default border of a button that can become the
 * default, the focus line and padding when `focusRoom` (a button that
 * cannot take focus still asks for that room and centres its child in
 * it), and the child displacement of a sunk-in ("depressed") button.
 */
Ttk_Padding LumoVex_ButtonChildPadding(const LumoVex_ButtonMetrics *m, bool canDefault,
                                       bool focusRoom, bool depressed);

/*
 * A button's face as _gtk_button_paint paints it over `area`, with `style`
 * and the metrics `m`, naming the paint's widget: the "button" box in the
 * paint's gtkState and gtkShadow, and, with LUMOVEX_FACE_FOCUS_LINE while
 * the element has focus, GTK's focus line inside the box's thickness and
 * focus padding ("interior-focus") or round the box, which then gives way
 * to it.  LUMOVEX_FACE_DISPLACE_FOCUS moves the line with a sunk-in child
 * when the theme sets "displace-focus"; LUMOVEX_FACE_SKIP_EMPTY leaves out
 * a box the default and focus borders leave no room for (the menu button
 * has always painted it, which GDK stretches over the pixmap).
 */
enum {
    LUMOVEX_FACE_FOCUS_LINE     = 0x1,
    LUMOVEX_FACE_DISPLACE_FOCUS = 0x2,
    LUMOVEX_FACE_SKIP_EMPTY     = 0x4
};
void LumoVex_PaintButtonFace(const LumoVex_Paint &paint, GtkStyle *style,
                             const LumoVex_ButtonMetrics *m, GdkRectangle area,
                             unsigned int face);

/* Sets GTK_HAS_FOCUS on the widget when the Ttk state has focus, clears it otherwise. */
void LumoVex_MirrorFocus(GtkWidget *widget, Ttk_State state);

/*
 * What a real GtkEntry shows over `area` of the pixmap, with `entry`'s
 * style in the paint's Ttk state: its window's base colour, its "entry"
 * frame and its "entry_bg" text area.  An entry whose focus line lies
 * outside its frame keeps `focusRoom` pixels for it on each side and
 * insets its frame by `focusDrawn` (0 or the room) while it draws one; the
 * caller paints the line.
 */
void LumoVex_PaintEntryBase(const LumoVex_Paint &paint, GtkWidget *entry, GdkRectangle area,
                            int focusRoom, int focusDrawn);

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

/* Evaluates the two words `first second` at global level in the window's
 * interpreter, for what Ttk does not hand an element (a notebook's tab
 * side, a scrollbar's view), leaving that interpreter's result and error
 * state as they were: a redisplay runs between other scripts' steps.
 * Returns the result with a reference for the caller to release, or NULL
 * when there is no interpreter or the command fails. */
Tcl_Obj *LumoVex_AskWindow(Tk_Window tkwin, const char *first, const char *second);

/* GtkRange paints its trough active while it is sensitive, whatever the
 * pointer and focus do. */
GtkStateType LumoVex_RangeTroughState(Ttk_State state);

/* A GtkRange's trough over `trough` in the pixmap: one "trough" box, or,
 * when the theme sets "trough-side-details", the part before `split` (along
 * the orientation) and the part after it: "trough-lower" first unless the
 * range runs from its maximum. */
void LumoVex_PaintRangeTroughParts(const LumoVex_Paint &paint, Ttk_Box trough, int split,
                                   bool lowerFirst);

/* A range trough's padding: the widget's "trough-border" on every side. */
void LumoVex_TroughGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                            Ttk_Padding *paddingPtr);

/* The slider of a GtkRange: moves the hidden range to the slider's place
 * and paints the slider with `detail` (LUMOVEX_FILL_NORMAL, LUMOVEX_MIRROR_FOCUS,
 * the slider's state table). */
void LumoVex_PaintRangeSlider(const LumoVex_Paint &paint, const char *detail);

/*
 * Engines that shape a part by where it lies in its widget (Clearlooks'
 * scale troughs, some steppers and scrollbar sliders, Adwaita's check
 * indicators) read the hidden widget's allocation, which no one ever gives
 * a hidden widget.  LumoVex_AllocateWidget sets it to (x, y, width, height)
 * in the pixmap's coordinates; LumoVex_AllocateAroundBox makes it the whole
 * Tk window with the painted box at its place inside.
 */
void LumoVex_AllocateWidget(GtkWidget *widget, int x, int y, int width, int height);
void LumoVex_AllocateAroundBox(const LumoVex_Paint &paint);

/* Makes the hidden widget insensitive while a disabled element is painted
 * and sensitive otherwise: engines draw a disabled entry or combo box by
 * its widget's sensitivity, not by the state they are handed. */
void LumoVex_MirrorSensitivity(GtkWidget *widget, Ttk_State state);

#endif
