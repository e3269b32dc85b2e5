/*
 * lumoVex_LookCache.h --
 *   The look cache: pictures of elements kept on the X server and copied
 *   again, by Tk's connection alone, when the same look is asked for.
 *
 *   The cache keeps pictures by their look (lumoVex_LookKey.h) and knows
 *   nothing of how a look is made: the frame builds it from the draw
 *   (lumoVex_FrameLook.h).  With each picture it keeps a second look, the
 *   hidden widget as the paint left it, for the frame to write back on a
 *   hit.  Pictures are bounded by what they cost per display, pixels and a
 *   fixed overhead each, and in number (least recently used out first), and
 *   all dropped when told that GTK's looks changed (LumoVex_LookCacheChanged:
 *   a hidden widget's style, a hidden widget gone, GTK's settings); a
 *   display's go when it closes.  LUMOVEX_NO_CACHE in the environment turns
 *   the cache off.
 */
#ifndef LUMOVEX_LOOKCACHE_H
#define LUMOVEX_LOOKCACHE_H

#include "lumoVex_LookKey.h"

#include <cstdint>

/* What the cache has done (Lumovex_LookCounts reports it). */
typedef struct LumoVex_LookCounts {
    unsigned long hits;
    unsigned long misses;
    unsigned long flushes;
    long keptPixels;
    long keptPictures;
    long keptBytes;  /* what the kept pictures are charged */
    unsigned long uncacheable;  /* draws whose key could not hold their inputs */
} LumoVex_LookCounts;

/* A picture the back end kept on the server: a pixmap that Tk's connection
 * `tkDisplay` copies from, of `screen`, width x height. */
typedef struct LumoVex_KeptPicture {
    Display *tkDisplay;
    int screen;
    Pixmap xid;
    int width;
    int height;
} LumoVex_KeptPicture;

/* A kept picture and the hidden widget as its paint left it. */
typedef struct LumoVex_KeptLook {
    LumoVex_Look after;
    LumoVex_KeptPicture pixmap;
} LumoVex_KeptLook;

/* Where a look that was not found is kept once painted. */
typedef struct LumoVex_LookSlot {
    uint64_t hash;
} LumoVex_LookSlot;

/* Whether a picture of width x height may be kept at all. */
int LumoVex_LookCacheTakes(int width, int height);

/* The picture kept for `look`, counted as a hit, valid until the cache is
 * next changed; or null, counted as a miss, with `slot` filled for
 * LumoVex_LookCacheKeep. */
const LumoVex_KeptLook *LumoVex_LookCacheFind(const LumoVex_Look *look, LumoVex_LookSlot *slot);

/* Keeps the picture painted for `look` in the slot its lookup gave, with
 * `after`, the hidden widget as the paint left it. */
void LumoVex_LookCacheKeep(const LumoVex_LookSlot *slot, const LumoVex_Look *look,
                           const LumoVex_Look *after, const LumoVex_KeptPicture *pixmap);

/* Counts a draw whose describe step wrote more than a key holds. */
void LumoVex_LookCacheUncacheable(void);

/* What kept pictures show may have changed: they are all dropped, at the
 * next lookup or when Tcl is next idle, whichever comes first. */
void LumoVex_LookCacheChanged(void);

/* How the back end frees a picture the cache lets go: it knows in which
 * connection's stream the free must come after the copies made of it, and
 * when its own connection is gone with the picture.  Set before the first
 * keep; a cache told of none drops pictures without freeing them. */
typedef void (LumoVex_FreePictureProc)(const LumoVex_KeptPicture *picture);
void LumoVex_LookCacheFreesWith(LumoVex_FreePictureProc *freePicture);

/* A Tk connection is closing: its pictures go along, freed in its own
 * stream before it goes.  The back end, which watches connections close,
 * tells the cache. */
void LumoVex_LookCacheDisplayClosed(Display *display);

/*
 * Private commands for the benchmark and the tests, not part of the
 * package's interface:
 *   ttk::theme::lumovex::priv::lookCounts
 *       a dict of hits misses flushes keptPixels keptPictures keptBytes
 *       uncacheable (LumoVex_LookCounts);
 *   ttk::theme::lumovex::priv::lookCacheMode ?on|off|miss?
 *       the cache's mode, set first when given: on, off (every draw
 *       painted, nothing kept), or miss (on, but emptied before every
 *       lookup, so that each draw pays for a miss and a keep).
 */
Tcl_ObjCmdProc Lumovex_LookCounts;
Tcl_ObjCmdProc Lumovex_LookCacheMode;

#endif
