/*
 * lumoVex_Frame.h --
 *   The element drawing frame: what an element is to the frame, and the
 *   one draw procedure that checks, paints (or copies a kept look), and
 *   copies the picture onto Tk's drawable.
 */
#ifndef LUMOVEX_FRAME_H
#define LUMOVEX_FRAME_H

#include "lumoVex_Paint.h"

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

/* The describe step of an element whose paint depends on nothing else. */
void LumoVex_DescribeNothing(LumoVex_Paint &paint);

/* The describe step of a range's slider: moves the range to the slider and
 * allocates it round the box, as the slider's paint does. */
void LumoVex_DescribeRangeSlider(LumoVex_Paint &paint);

/* The describe step of an element whose paint allocates its hidden widget
 * round the box (LumoVex_AllocateAroundBox): does that allocation. */
void LumoVex_DescribeAroundBox(LumoVex_Paint &paint);

/* Adds the box's place in its window and the window's size to the look
 * key, for paint steps that paint parts of the whole widget round the box;
 * alone, the describe step of an element that paints its piece of the
 * whole widget, placed by where the box lies in the window. */
void LumoVex_DescribeWindowPlace(LumoVex_Paint &paint);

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

#endif
