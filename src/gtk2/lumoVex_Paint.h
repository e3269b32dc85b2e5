/*
 * lumoVex_Paint.h --
 *   The paint record, what an element's paint steps work with, and an
 *   element as the frame draws it (its getter, paint and describe steps).
 */
#ifndef LUMOVEX_PAINT_H
#define LUMOVEX_PAINT_H

#include "lumoVex_GtkApp.h"
#include "lumoVex_LookKey.h"
#include "lumoVex_Widgets.h"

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
 * What a describe step may leave out of the look's key (lookIgnores):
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

typedef void (LumoVex_PaintSteps)(LumoVex_Paint &paint);

/*
 * The style the hidden widget itself paints with.  GTK's rc files give each
 * widget class a style of its own (a button's colours and thickness need
 * not be its window's), so a face painted with the window's style would not
 * look like the real widget.  The frame's style when there is no widget.
 */
static inline GtkStyle *LumoVex_WidgetStyle(const LumoVex_Paint &paint) {
    return paint.widget && paint.widget->style ? paint.widget->style : paint.style;
}

/*
 * An element's describe step, which opts it in to the look cache: it
 * writes onto the hidden widget every value its paint steps would write
 * there from anything but the Ttk state, the picture's size and the cache
 * entry (a slider's position, from the window's size and the box's place),
 * so that the look read from the widget afterwards is the one the paint
 * would show.  An element whose paint reads anything else is not opted in.
 * The frame skips the paint when that look is kept (lumoVex_FrameLook.h).
 */
typedef void (LumoVex_DescribeSteps)(LumoVex_Paint &paint);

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

#endif
