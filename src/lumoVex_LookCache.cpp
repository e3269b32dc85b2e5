/*
 * lumoVex_LookCache.cpp --
 *   The look cache (see lumoVex_LookCache.h).
 */
#include "lumoVex_LookCache.h"

#include <cstdlib>
#include <cstring>
#include <list>
#include <unordered_map>
#include <vector>

/*
 * What the kept pictures may cost per display: 8 MiB, each picture charged
 * its pixels at the server's bytes per pixel plus PICTURE_OVERHEAD.  A
 * pixmap costs the server its record and its pixel block's header besides
 * the pixels (about 150 bytes measured for a 1x1 pixmap), and the entry
 * here costs the client two looks and the list and index nodes (about 600
 * bytes); without the overhead, tiny looks would cost nothing and pile up
 * by the hundred thousand.  MAX_PICTURES caps the count over all displays,
 * which bounds the client's side on its own.  One picture may take a
 * sixteenth of the budget in pixels of 32 bits; larger ones (a window's
 * background) are painted afresh each time, as they are rarely drawn twice
 * alike.
 */
static const long BUDGET_BYTES = 8L * 1024 * 1024;
static const long PICTURE_OVERHEAD = 1024;
static const long MAX_PICTURES = 4096;
static const long MAX_PICTURE_PIXELS = BUDGET_BYTES / 4 / 16;

/*
 * What the cache has done, and its mode: -1 until the environment has been
 * read, then one of the modes below (Lumovex_LookCacheMode sets it).
 */
enum { CACHE_ON = 0, CACHE_OFF = 1, CACHE_MISS = 2 };
static LumoVex_LookCounts lookCounts = {0, 0, 0, 0, 0, 0, 0};
static int lookCacheMode = -1;

/* Bumped whenever a style, a hidden widget or GTK's settings change; the
 * cache empties itself at its next use after a bump. */
static unsigned long lookGeneration = 0;
static unsigned long keptGeneration = 0;
static LumoVex_FreePictureProc *freePicture = NULL;

struct Kept {
    LumoVex_Look look;
    LumoVex_KeptLook picture;
    long pixels;
    long bytes;     /* what it is charged (BUDGET_BYTES) */
    uint64_t hash;  /* HashOf(&look) */
};
/* The kept pictures and their index are never destroyed: [exit] runs C++
 * static destructors while a worker thread that owns GTK may still draw. */
static std::list<Kept> &kept = *new std::list<Kept>;  /* most recently used first */
static std::unordered_map<uint64_t, std::list<Kept>::iterator> &keptByHash =
    *new std::unordered_map<uint64_t, std::list<Kept>::iterator>;

/* What is kept per display, and the server's bytes per pixel of a pixmap
 * at each depth pictures were kept at (0: not asked yet). */
struct DisplayArea {
    Display *display;
    long bytes;
    int bytesPerPixel[33];
};
static std::list<DisplayArea> &areas = *new std::list<DisplayArea>;  /* references stay valid */

static int CacheMode(void) {
    if (lookCacheMode < 0) {
        const char *off = getenv("LUMOVEX_NO_CACHE");
        lookCacheMode = (off != NULL && *off != '\0') ? CACHE_OFF : CACHE_ON;
    }
    return lookCacheMode;
}

static bool CacheOn(void) {
    return CacheMode() != CACHE_OFF;
}

int LumoVex_LookCacheTakes(int width, int height) {
    return CacheOn() && (long)width * height <= MAX_PICTURE_PIXELS;
}

/* FNV-1a over the look's 64-bit words, each step folding the product's
 * high bits down (a multiply carries only upwards); looks are zeroed before
 * they are filled, so padding compares equal.  Equal hashes are compared
 * in full, so the mix only has to spread. */
static uint64_t HashOf(const LumoVex_Look *look) {
    const unsigned char *bytes = (const unsigned char *)look;
    uint64_t hash = 1469598103934665603ull;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= sizeof(*look); i += sizeof(uint64_t)) {
        uint64_t word;
        memcpy(&word, bytes + i, sizeof(word));
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    for (; i < sizeof(*look); i++) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

static DisplayArea &AreaOf(Display *display) {
    for (DisplayArea &a : areas) {
        if (a.display == display) {
            return a;
        }
    }
    areas.push_back(DisplayArea());
    areas.back().display = display;
    areas.back().bytes = 0;
    memset(areas.back().bytesPerPixel, 0, sizeof(areas.back().bytesPerPixel));
    return areas.back();
}

/* The server stores a pixmap of `depth` at the bits per pixel of its
 * pixmap format for that depth (32 for depth 24), padded per scanline. */
static int BytesPerPixel(DisplayArea &area, int depth) {
    if (depth <= 0 || depth > 32) {
        return 4;
    }
    if (area.bytesPerPixel[depth] == 0) {
        int bits = depth > 16 ? 32 : (depth > 8 ? 16 : 8);
        int count = 0;
        XPixmapFormatValues *formats = XListPixmapFormats(area.display, &count);
        for (int i = 0; i < count; i++) {
            if (formats[i].depth == depth) {
                bits = formats[i].bits_per_pixel;
            }
        }
        if (formats) {
            XFree(formats);
        }
        area.bytesPerPixel[depth] = bits < 8 ? 1 : bits / 8;
    }
    return area.bytesPerPixel[depth];
}

static void Forget(std::list<Kept>::iterator it) {
    if (freePicture != NULL) {
        freePicture(&it->picture.pixmap);
    }
    AreaOf(it->picture.pixmap.tkDisplay).bytes -= it->bytes;
    lookCounts.keptPixels -= it->pixels;
    lookCounts.keptBytes -= it->bytes;
    lookCounts.keptPictures--;
    keptByHash.erase(it->hash);
    kept.erase(it);
}

static void ForgetAll(void) {
    while (!kept.empty()) {
        Forget(kept.begin());
    }
    lookCounts.flushes++;
}

void LumoVex_LookCacheDisplayClosed(Display *display) {
    for (auto it = kept.begin(); it != kept.end();) {
        auto next = std::next(it);
        if (it->picture.pixmap.tkDisplay == display) {
            Forget(it);
        }
        it = next;
    }
    for (auto a = areas.begin(); a != areas.end(); ++a) {
        if (a->display == display) {
            areas.erase(a);
            break;
        }
    }
}

/* Pictures of looks from before a bump can never be asked for again. */
static void ForgetStale(void) {
    if (keptGeneration != lookGeneration) {
        ForgetAll();
        keptGeneration = lookGeneration;
    }
}

/*
 * After a theme switch the old looks' pictures must leave the server even
 * when nothing is drawn again (an application in the background, a window
 * withdrawn), or each switch would leave up to the whole budget behind.
 * They go once Tcl is idle, not in the signal itself: GTK emits it in the
 * middle of its restyling, and a draw that makes a hidden widget can emit
 * one too.
 */
static bool staleFlushQueued = false;

static void ForgetStaleWhenIdle(ClientData) {
    staleFlushQueued = false;
    ForgetStale();
}

void LumoVex_LookCacheChanged(void) {
    lookGeneration++;
    if (!staleFlushQueued) {
        staleFlushQueued = true;
        Tcl_DoWhenIdle(ForgetStaleWhenIdle, NULL);
    }
}

void LumoVex_LookCacheFreesWith(LumoVex_FreePictureProc *proc) {
    freePicture = proc;
}

void LumoVex_LookCacheUncacheable(void) {
    lookCounts.uncacheable++;
}

const LumoVex_KeptLook *LumoVex_LookCacheFind(const LumoVex_Look *look, LumoVex_LookSlot *slot) {
    if (CacheMode() == CACHE_MISS) {
        lookGeneration++;
    }
    ForgetStale();
    slot->hash = HashOf(look);
    auto found = keptByHash.find(slot->hash);
    if (found == keptByHash.end() || memcmp(&found->second->look, look, sizeof(*look)) != 0) {
        lookCounts.misses++;
        return NULL;
    }
    lookCounts.hits++;
    kept.splice(kept.begin(), kept, found->second);
    return &found->second->picture;
}

/* The least recently used picture on `display`, or the end of the list. */
static std::list<Kept>::iterator OldestOn(Display *display) {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (it->picture.pixmap.tkDisplay == display) {
            return std::prev(it.base());
        }
    }
    return kept.end();
}

void LumoVex_LookCacheKeep(const LumoVex_LookSlot *slot, const LumoVex_Look *look,
                           const LumoVex_Look *after, const LumoVex_KeptPicture *pixmap) {
    DisplayArea &area = AreaOf(pixmap->tkDisplay);
    long pixels = (long)pixmap->width * pixmap->height;
    long bytes = pixels * BytesPerPixel(area, look->depth) + PICTURE_OVERHEAD;
    uint64_t hash = slot->hash;
    auto same = keptByHash.find(hash);
    if (same != keptByHash.end()) {
        Forget(same->second);  /* another look of the same hash */
    }
    while (!kept.empty() && area.bytes + bytes > BUDGET_BYTES) {
        auto oldest = OldestOn(pixmap->tkDisplay);
        if (oldest == kept.end()) {
            break;
        }
        Forget(oldest);
    }
    if (lookCounts.keptPictures >= MAX_PICTURES) {
        Forget(std::prev(kept.end()));
    }
    kept.push_front({*look, {*after, *pixmap}, pixels, bytes, hash});
    keptByHash[hash] = kept.begin();
    area.bytes += bytes;
    lookCounts.keptPixels += pixels;
    lookCounts.keptBytes += bytes;
    lookCounts.keptPictures++;
}

/* ---------------------------------------------------------------------
 * The private commands (lumoVex_LookCache.h).
 * --------------------------------------------------------------------- */

static void PutCount(Tcl_Interp *interp, Tcl_Obj *dict, const char *name, Tcl_WideInt value) {
    Tcl_DictObjPut(interp, dict, Tcl_NewStringObj(name, -1), Tcl_NewWideIntObj(value));
}

int Lumovex_LookCounts(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        Tcl_WrongNumArgs(interp, 1, objv, NULL);
        return TCL_ERROR;
    }
    Tcl_Obj *dict = Tcl_NewDictObj();
    PutCount(interp, dict, "hits", (Tcl_WideInt)lookCounts.hits);
    PutCount(interp, dict, "misses", (Tcl_WideInt)lookCounts.misses);
    PutCount(interp, dict, "flushes", (Tcl_WideInt)lookCounts.flushes);
    PutCount(interp, dict, "keptPixels", lookCounts.keptPixels);
    PutCount(interp, dict, "keptPictures", lookCounts.keptPictures);
    PutCount(interp, dict, "keptBytes", lookCounts.keptBytes);
    PutCount(interp, dict, "uncacheable", (Tcl_WideInt)lookCounts.uncacheable);
    Tcl_SetObjResult(interp, dict);
    return TCL_OK;
}

int Lumovex_LookCacheMode(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    /* In the order of the CACHE_ modes. */
    static const char *const modes[] = {"on", "off", "miss", NULL};
    if (objc > 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "?on|off|miss?");
        return TCL_ERROR;
    }
    if (objc == 2) {
        int mode;
        if (Tcl_GetIndexFromObj(interp, objv[1], modes, "mode", 0, &mode) != TCL_OK) {
            return TCL_ERROR;
        }
        lookCacheMode = mode;
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(modes[CacheMode()], -1));
    return TCL_OK;
}
