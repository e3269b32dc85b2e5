/*
 * lumoVex_LookCache.h --
 *   The look cache: pictures of elements kept on the X server and copied
 *   again, by Tk's connection alone, when the same look is asked for.
 *
 *   An element opts in by handing the frame a describe step (see
 *   LumoVex_DescribeSteps in lumoVex_Utilities.h).  Its look is then
 *   everything its paint steps can depend on: the element (paint steps,
 *   widget getter, the frame's preamble, the part's state table and what
 *   the look says of its part), the Ttk state, the picture's size and
 *   copied rows, the cache entry (orientation, hidden widgets), the styles, Tk's display,
 *   screen and depth, and what is written on the hidden widget when the
 *   paint starts: its flags and state, allocation, size request, direction,
 *   a range's adjustment, a progress bar's fraction and orientation, a
 *   notebook's tab side, a toggle's active, inconsistent and indicator
 *   flags, and the values the describe step wrote of what else the paint
 *   reads (LumoVex_Paint's lookKey), less what the describe step says
 *   the paint does not read (LumoVex_Paint's lookIgnores).  Pictures are
 *   bounded by what they cost per display, pixels and a fixed overhead
 *   each, and in number (least recently used out first), and all dropped when any hidden widget's style changes,
 *   a hidden widget goes, or GTK's settings change; a display's go when it
 *   closes.  LUMOVEX_NO_CACHE in the environment turns the cache off.
 */
#ifndef LUMOVEX_LOOKCACHE_H
#define LUMOVEX_LOOKCACHE_H

#include "lumoVex_Utilities.h"
#include "lumoVex_X11Copy.h"

typedef struct LumoVex_Look {
    const void *paint;
    const void *getter;
    unsigned int preamble;
    const void *states;
    const void *part;
    LumoVex_WidgetCache *cache;
    GtkWidget *widget;
    GtkStyle *style;
    GtkStyle *widgetStyle;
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
    double values[5];
    unsigned int ignores;  /* what of the above the key leaves out */
    /* what the describe step wrote of the paint's other inputs */
    LumoVex_LookKey described;
} LumoVex_Look;

/* What the cache has done, in the cache's file-scope `lookCounts`, which
 * the bench finds by its symbol and reads with this layout. */
typedef struct LumoVex_LookCounts {
    unsigned long hits;
    unsigned long misses;
    unsigned long flushes;
    long keptPixels;
    long keptPictures;
    long keptBytes;  /* what the kept pictures are charged */
    unsigned long uncacheable;  /* draws whose key could not hold their inputs */
} LumoVex_LookCounts;

/* Whether a picture of width x height may be kept at all. */
int LumoVex_LookCacheTakes(int width, int height);

/* The look of a draw of `element` about to paint; 0, counted, when the
 * describe step wrote more than a key holds, and the draw is not cached. */
int LumoVex_LookOf(const LumoVex_Paint &p, const LumoVex_ElementLook &element,
                    LumoVex_Look *look);

/* Copies the kept picture of `look` onto the draw's box, leaves the hidden
 * widget as its paint left it, and returns 1; returns 0 when none is kept. */
int LumoVex_LookCacheCopy(const LumoVex_Look *look, const LumoVex_Paint &p);

/* Keeps a painted picture for `look`, with what the paint left written on
 * the hidden widget (read from it now). */
void LumoVex_LookCacheKeep(const LumoVex_Look *look, const LumoVex_Paint &p,
                           const LumoVex_KeptPixmap *kept);

#endif
