/*
 * lumoVex_Frame.h --
 *   The element drawing frame: what an element is to the frame, and the
 *   one draw procedure that checks, paints (or copies a kept look), and
 *   copies the picture onto Tk's drawable.
 */
#ifndef LUMOVEX_FRAME_H
#define LUMOVEX_FRAME_H

#include "lumoVex_Paint.h"
#include "lumoVex_Widgets.h"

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
 * cache (none: never kept), the frame's preamble (the flags above) and
 * the family of the state table whose rows give the paint's gtkState and
 * gtkShadow (with LUMOVEX_SECTION_ALL; 0: none looked up).
 */
typedef struct LumoVex_ElementLook {
    LumoVex_WidgetGetter *getter;
    LumoVex_PaintSteps *paint;
    LumoVex_DescribeSteps *describe;
    unsigned int preamble;
    unsigned int family;
} LumoVex_ElementLook;

/*
 * Runs one element draw: checks GTK, the cache, its hidden window and
 * style; makes a pixmap of the box's size (plus `copies->extraHeight`
 * rows); fetches the widget with the look's getter; runs the preamble and
 * the paint steps; copies the box's rows (or as `copies` says) onto the
 * drawable at the box and releases the pixmap.  Draws nothing when any of
 * these is missing.  With a describe step, a look painted before is
 * copied instead of painted.
 */
void LumoVex_DrawElement(void *clientData, Tk_Window tkwin, Drawable drawable,
                         Ttk_Box box, Ttk_State state, const LumoVex_ElementLook &look,
                         const LumoVex_FrameCopies *copies = NULL);

#endif
