/*
 * lumoVex_LookKey.h --
 *   What a look is, as the look cache compares it: LumoVex_Look, the whole
 *   key of a picture, and LumoVex_LookKey, the part an element's describe
 *   step writes.  Keys compare as plain memory: they are zeroed before they
 *   are filled, so that equal keys are equal bytes, padding included.
 */
#ifndef LUMOVEX_LOOKKEY_H
#define LUMOVEX_LOOKKEY_H

#include "lumoVex_Tk.h"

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
    LUMOVEX_KEY_FRACTION,        /* a progress bar's fraction */
    LUMOVEX_KEY_BAR_LENGTH       /* the pixels of a progress bar's fill */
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

/*
 * A look: everything a paint can depend on (lumoVex_FrameLook.h says what
 * and how it is read).  `cache` and `widget` only name their objects; a
 * look naming a widget that has gone can never be asked for again, as the
 * cache is emptied when a hidden widget goes.  The back end's objects
 * (the widget, its styles) are held as plain addresses: the cache compares
 * them and never calls through them.
 */
typedef struct LumoVex_Look {
    const void *paint;
    const void *getter;
    unsigned int preamble;
    const void *states;
    const void *part;
    struct LumoVex_WidgetCache *cache;
    const void *widget;
    const void *style;
    const void *widgetStyle;
    Display *display;
    int screen;
    int depth;
    unsigned int state;
    int width;
    int height;
    int copyHeight;
    /* the hidden widget as the paint finds it */
    unsigned int flags;
    int widgetState;
    int direction;
    int allocation[4];
    int request[2];
    int toggle[3];
    int side;
    double values[4];  /* a range's value, lower, upper, page size; a bar's fraction */
    unsigned int ignores;  /* what of the above the key leaves out */
    /* what the describe step wrote of the paint's other inputs */
    LumoVex_LookKey described;
} LumoVex_Look;

#endif
