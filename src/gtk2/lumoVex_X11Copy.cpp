/*
 * lumoVex_X11Copy.cpp --
 *   The transfer of GDK pixmaps onto Tk drawables: copy ordering.
 *
 *   GTK paints into its pixmaps over GDK's X connection; Tk copies them onto
 *   its drawables over its own.  The server orders requests only within one
 *   connection, so without care Tk's copy can reach the server before the
 *   pixmap exists or is painted (BadDrawable, stale pixels), and GDK's
 *   XFreePixmap can overtake Tk's copy.
 *
 *   Where the server has the SYNC extension, every copy is ordered inside
 *   the server with no round trip, by one counter per Tk connection and
 *   screen that only ever counts up:
 *       GDK:  CreatePixmap ...paint...  ChangeCounter(+1 -> n)
 *       Tk:   Await(counter >= n) CopyArea FreePixmap
 *   The pixmap is made over GDK's connection and wrapped for GDK as a
 *   foreign pixmap, so that GDK never frees it: Tk's connection frees it
 *   right after its copy, in order with that copy.  GDK's stream therefore
 *   never waits for Tk's and no request of GDK's depends on Tk at all; only
 *   Tk's await depends on GDK's count, which is queued before it in real
 *   time.  A counter needs no reset, so one await per copy is all the
 *   ordering costs the server (each await, even one already satisfied,
 *   makes the server set the client aside and take it back).
 *   Round trips per copy: 0.
 *
 *   Writes: what Tk's awaits need must be on its way before they are.  Tk's
 *   before-flush hook first sends GDK's buffer whenever that holds counts of
 *   ours not yet sent, and Xlib runs that hook every time it sends Tk's
 *   buffer, for a reply or not.  Apart from that GDK's buffer goes out after
 *   a count once 50 microseconds have passed since it last went out, and
 *   with a read of what the server sent every 16 copies, as a GTK program's
 *   main loop reads between frames: cairo's X surfaces reuse their
 *   shared-memory upload buffers only once Xlib has seen the server get past
 *   them.  Writes per copy: at most 1 on GDK's connection, none of its own
 *   on Tk's.
 *
 *   Without the SYNC extension (or with LUMOVEX_NO_FENCES set), pixmaps are
 *   GDK's own: XSync on GDK's connection before the copy (the pixmap is
 *   painted), XSync on Tk's after it (the copy has read the pixmap before GDK
 *   paints again or frees it).  Round trips per copy: 2.
 *
 *   A Tk drawable on another screen or server cannot take the pixmap as a
 *   copy source: its pixels are read back over GDK's connection and put
 *   through Tk's (1 round trip), and nothing is drawn where depths differ.
 */
#include "lumoVex_X11Copy.h"
#include "lumoVex_X11.h"

#include <X11/extensions/sync.h>
#include <X11/Xmd.h>
#include <X11/extensions/syncproto.h>
#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <vector>

/* Xlib's extension hook, declared in <X11/Xlibint.h>, whose min and max
 * macros break the C++ library; this is its declaration. */
extern "C" {
typedef void (*LumoVex_BeforeFlushProc)(Display *, XExtCodes *, const char *, long);
LumoVex_BeforeFlushProc XESetBeforeFlush(Display *, int, LumoVex_BeforeFlushProc);
}

/* ---------------------------------------------------------------------
 * Ordering counters, one per Tk connection and screen.
 * --------------------------------------------------------------------- */

/* One per Tk connection and GDK screen that pixmaps were made for.  Whether
 * the two connections reach the same server is found once; the counter is
 * made at the first pixmap that can use it. */
struct CopyTarget {
    Display *tkDisplay;
    int screen;
    bool sameServer;
    bool tried;         /* the counter was asked for (usable says how it went) */
    bool usable;
    XSyncCounter painted;  /* GDK counts it up after each painted pixmap */
    uint64_t count;        /* its value after the last count */
    XSyncCounter copied;   /* Tk counts it up after copies GDK paints over */
    uint64_t copies;
};
/* Never destroyed, as every record of a draw: [exit] runs C++ static
 * destructors while a worker thread that owns GTK may still draw. */
static std::vector<CopyTarget> &copyTargets = *new std::vector<CopyTarget>;

/* The GC of each Tk connection, screen and depth that copies go through. */
struct CopyGC {
    Display *tkDisplay;
    int screen;
    int depth;
    GC gc;
};
static std::vector<CopyGC> &copyGCs = *new std::vector<CopyGC>;

/* The pixmap of the draw in progress when it was made for a counter-ordered
 * copy: made over GDK's connection, freed over Tk's once Tk has copied it.
 * Draws do not nest, so one record serves. */
struct HandedPixmap {
    GdkPixmap *pixmap;
    Pixmap xid;
    Tk_Window tkwin;     /* the window it was made for, on GDK's screen */
    long pixels;
    bool awaited;        /* Tk's await for its paint is queued */
};
static HandedPixmap handed = {NULL, None, NULL, 0, false};

/* GDK's connection, null once it is lost. */
static inline Display *GdkXDisplay(void) {
    return LumoVex_X11GdkDisplay();
}

/* GDK's buffer may hold counts of ours not yet sent. */
static bool gdkUnsent = false;

/*
 * Pixels of the pixmaps whose FreePixmap still sits in Tk's buffer.  GDK
 * paints on without waiting for Tk, so until Tk's part reaches the server
 * every pixmap painted meanwhile stays alive there: a run of large elements
 * would have the server allocate fresh memory for each instead of reusing
 * the last one's, which costs it more than the painting.  Past a megabyte
 * Tk's buffer is sent.
 */
static long unsentPixels = 0;
static const long maxUnsentPixels = 256 * 1024;

/*
 * A pixmap this large goes back to GDK to be freed, after GDK's stream has
 * waited for Tk's copies of it (one more await).  The server's allocator
 * gives memory back to the system when the top of its heap is free, and
 * large pixmaps freed by Tk only after GDK has made the next ones leave it
 * free there, over and over: every draw then pays for fresh pages, several
 * times the cost of painting a plain frame.  Freed in GDK's own stream, a
 * large pixmap's memory is free again when GDK makes the next one.
 */
static const long handBackPixels = 8 * 1024;

static void BeforeTkFlush(Display *, XExtCodes *, const char *, long) {
    unsentPixels = 0;
    if (gdkUnsent) {
        /* Tk's awaits go out only after the counts they wait for. */
        gdkUnsent = false;
        LumoVex_X11WriteBuffered(GdkXDisplay());
    }
}

/* When Tk closes a display (at exit) nothing of ours may keep naming it:
 * neither its counter record nor its GCs (a display opened later may get
 * the same address). */
template <typename Record>
static void ForgetDisplay(std::vector<Record> &records, Display *Record::*field,
                          Display *display) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [=](const Record &r) { return r.*field == display; }),
                  records.end());
}

static void TkDisplayClosed(Display *display) {
    /* Tk's awaits name the counters: the server has them all behind it
     * before the counters go. */
    XSync(display, False);
    for (const CopyTarget &target : copyTargets) {
        if (target.tkDisplay != display || GdkXDisplay() == NULL) {
            continue;
        }
        if (target.painted != None) {
            XSyncDestroyCounter(GdkXDisplay(), target.painted);
        }
        if (target.copied != None) {
            XSyncDestroyCounter(GdkXDisplay(), target.copied);
        }
    }
    ForgetDisplay(copyTargets, &CopyTarget::tkDisplay, display);
    ForgetDisplay(copyGCs, &CopyGC::tkDisplay, display);
}

static XExtCodes *WatchTkDisplay(Display *tkDisplay) {
    LumoVex_X11OnDisplayClosed(TkDisplayClosed);
    return LumoVex_X11WatchTkDisplay(tkDisplay);
}

/* The hook is what keeps Tk's awaits answerable: without it no counter is
 * used for that connection. */
static bool HookTkFlushes(Display *tkDisplay) {
    XExtCodes *codes = WatchTkDisplay(tkDisplay);
    if (codes == NULL) {
        return false;
    }
    XESetBeforeFlush(tkDisplay, codes->extension, BeforeTkFlush);
    return true;
}

static bool HasSync(Display *display) {
    int eventBase, errorBase, major, minor;
    if (!XSyncQueryExtension(display, &eventBase, &errorBase)) {
        return false;
    }
    return XSyncInitialize(display, &major, &minor) != 0;
}

/* The server part of a display name ("host:0" of "host:0.1"). */
static size_t ServerNameLength(const char *name) {
    const char *colon = strrchr(name, ':');
    if (colon == NULL) {
        return strlen(name);
    }
    const char *dot = strchr(colon, '.');
    return dot ? (size_t)(dot - name) : strlen(name);
}

static bool SameServer(Display *a, Display *b) {
    if (a == b) {
        return true;
    }
    const char *na = DisplayString(a);
    const char *nb = DisplayString(b);
    size_t la = ServerNameLength(na);
    return la == ServerNameLength(nb) && strncmp(na, nb, la) == 0;
}

/* The record of a Tk connection and GDK screen, made at its first use. */
static CopyTarget *TargetFor(Display *tkDisplay, int screen) {
    for (CopyTarget &target : copyTargets) {
        if (target.tkDisplay == tkDisplay && target.screen == screen) {
            return &target;
        }
    }
    CopyTarget target = {tkDisplay, screen, false, false, false, None, 0, None, 0};
    target.sameServer = SameServer(tkDisplay, GdkXDisplay());
    copyTargets.push_back(target);
    return &copyTargets.back();
}

/* The target's counter, made at its first use on one server; false when the
 * server has no SYNC (or LUMOVEX_NO_FENCES is set). */
static bool CounterReady(CopyTarget *target) {
    if (!target->tried) {
        target->tried = true;
        const char *off = getenv("LUMOVEX_NO_FENCES");
        if ((off == NULL || *off == '\0') && HasSync(GdkXDisplay()) &&
            HasSync(target->tkDisplay) && HookTkFlushes(target->tkDisplay)) {
            int event, error;
            /* GDK itself neither changes nor awaits a SYNC counter (it only
             * sets those of its toplevels' frame synchronisation, with
             * SetCounter): errors for these two are the copies'. */
            int opcode;
            XQueryExtension(GdkXDisplay(), SYNC_NAME, &opcode, &event, &error);
            LumoVex_X11OwnGdkRequests(opcode, X_SyncChangeCounter, X_SyncAwait);
            XSyncValue zero;
            XSyncIntToValue(&zero, 0);
            target->painted = XSyncCreateCounter(GdkXDisplay(), zero);
            target->copied = XSyncCreateCounter(GdkXDisplay(), zero);
            /* Tk's connection names counters made on GDK's: they must exist
             * on the server before Tk's first request with them arrives. */
            XSync(GdkXDisplay(), False);
            target->usable = target->painted != None && target->copied != None;
        }
    }
    return target->usable;
}

/* ---------------------------------------------------------------------
 * Pixmaps and the copy.
 * --------------------------------------------------------------------- */

/* Whether a pixmap of a GDK window's screen and depth, for tkwin, can be
 * copied in counter order: one server, screen and depth, and SYNC. */
static bool CanHandOver(Tk_Window tkwin, int screen, int depth) {
    if (tkwin == NULL || depth != Tk_Depth(tkwin) || screen != Tk_ScreenNumber(tkwin)) {
        return false;
    }
    CopyTarget *target = TargetFor(Tk_Display(tkwin), screen);
    return target->sameServer && CounterReady(target);
}

GdkPixmap *LumoVex_TransferBegin(GdkWindow *gdkWindow, Tk_Window tkwin, int width, int height) {
    if (gdkWindow == NULL || width <= 0 || height <= 0) {
        return NULL;
    }
    GdkScreen *gdkScreen = gdk_drawable_get_screen(gdkWindow);
    int screen = gdk_screen_get_number(gdkScreen);
    int depth = gdk_drawable_get_depth(gdkWindow);
    if (GdkXDisplay() == NULL || handed.pixmap != NULL || !CanHandOver(tkwin, screen, depth)) {
        return gdk_pixmap_new(gdkWindow, width, height, -1);
    }
    Pixmap xid = XCreatePixmap(GdkXDisplay(), GDK_WINDOW_XID(gdkWindow), (unsigned)width,
                               (unsigned)height, (unsigned)depth);
    /* Foreign: GDK wraps the pixmap for painting but never frees it. */
    GdkPixmap *pixmap = gdk_pixmap_foreign_new_for_screen(gdkScreen, xid, width, height, depth);
    if (pixmap == NULL) {
        XFreePixmap(GdkXDisplay(), xid);
        return NULL;
    }
    /* What gdk_pixmap_new does for a pixmap of its window's depth; cairo,
     * which most engines paint with, needs the colormap's visual. */
    GdkColormap *colormap = gdk_drawable_get_colormap(gdkWindow);
    if (colormap) {
        gdk_drawable_set_colormap(pixmap, colormap);
    }
    handed = {pixmap, xid, tkwin, (long)width * height, false};
    return pixmap;
}

/* Queues on `display` a wait for `counter` to reach `value`. */
static void AwaitCount(Display *display, XSyncCounter counter, uint64_t value) {
    XSyncWaitCondition wait;
    wait.trigger.counter = counter;
    wait.trigger.value_type = XSyncAbsolute;
    XSyncIntsToValue(&wait.trigger.wait_value, (unsigned)(value & 0xffffffffu),
                     (int)(value >> 32));
    wait.trigger.test_type = XSyncPositiveComparison;
    /* A threshold no difference reaches: the await sends no events. */
    XSyncIntsToValue(&wait.event_threshold, 0xffffffffu, 0x7fffffff);
    XSyncAwait(display, &wait, 1);
}

static void CountUp(Display *display, XSyncCounter counter) {
    XSyncValue one;
    XSyncIntToValue(&one, 1);
    XSyncChangeCounter(display, counter, one);
}

static double NowMicroseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

/*
 * GDK's buffer goes out once 50 microseconds have passed since it last did:
 * a heavy paint reaches the server at once, to be painted while Tk goes on
 * (Tk's text code waits for a reply at nearly every label it lays out, and
 * would otherwise find all of it still to do), while a run of light paints
 * shares one write.  Every 16 copies it goes out with XFlush, which also
 * reads what the server sent (see the top of this file), and the upload
 * completions read are dropped.
 */
static void SendGdkWhenDue(void) {
    static const double sendAfter = 50.0;
    static const unsigned readEvery = 16;
    static double lastSend = 0.0;
    static unsigned sinceRead = 0;
    double now = NowMicroseconds();
    if (++sinceRead >= readEvery) {
        sinceRead = 0;
        XFlush(GdkXDisplay());
        LumoVex_X11DropShmCompletions();
        lastSend = now;
    } else if (now - lastSend >= sendAfter) {
        LumoVex_X11WriteBuffered(GdkXDisplay());
        lastSend = now;
    }
}

/* GDK counts its painted pixmap; Tk's copies of it from now on wait for
 * that count. */
static void AwaitPaint(CopyTarget *target) {
    CountUp(GdkXDisplay(), target->painted);
    target->count++;
    gdkUnsent = true;
    SendGdkWhenDue();
    AwaitCount(target->tkDisplay, target->painted, target->count);
}

static void CopyHandedOver(Display *tkDisplay, Drawable drawable, GC gc, int srcX, int srcY,
                           int width, int height, int dstX, int dstY) {
    unsigned long tkFirst = NextRequest(tkDisplay);
    if (!handed.awaited) {
        CopyTarget *target = TargetFor(tkDisplay, Tk_ScreenNumber(handed.tkwin));
        AwaitPaint(target);
        handed.awaited = true;
    }
    XCopyArea(tkDisplay, handed.xid, drawable, gc, srcX, srcY, width, height, dstX, dstY);
    LumoVex_X11RememberOwnRequests(tkDisplay, tkFirst);
}

static void CopyWithRoundTrips(Display *tkDisplay, Window source, Drawable drawable, GC gc,
                               int srcX, int srcY, int width, int height, int dstX,
                               int dstY) {
    XSync(GdkXDisplay(), False);
    unsigned long tkFirst = NextRequest(tkDisplay);
    XCopyArea(tkDisplay, source, drawable, gc, srcX, srcY, width, height, dstX, dstY);
    LumoVex_X11RememberOwnRequests(tkDisplay, tkFirst);
    XSync(tkDisplay, False);
}

static void CopyThroughImage(Display *tkDisplay, Window source, Drawable drawable, GC gc,
                             int srcX, int srcY, int width, int height, int dstX, int dstY) {
    unsigned long gdkFirst = NextRequest(GdkXDisplay());
    XImage *image = XGetImage(GdkXDisplay(), source, srcX, srcY, (unsigned)width,
                              (unsigned)height, AllPlanes, ZPixmap);
    LumoVex_X11RememberOwnRequests(GdkXDisplay(), gdkFirst);
    if (image == NULL) {
        return;
    }
    unsigned long tkFirst = NextRequest(tkDisplay);
    XPutImage(tkDisplay, drawable, gc, image, 0, 0, dstX, dstY, (unsigned)width,
              (unsigned)height);
    LumoVex_X11RememberOwnRequests(tkDisplay, tkFirst);
    XDestroyImage(image);
}

static GC CopyGCFor(Tk_Window tkwin);

static void CopyArea(GdkDrawable *pixmap, Drawable drawable, Tk_Window tkwin, int srcX,
                     int srcY, int width, int height, int dstX, int dstY) {
    if (pixmap == NULL || tkwin == NULL || GdkXDisplay() == NULL || width <= 0 ||
        height <= 0) {
        return;
    }
    GC tkGC = CopyGCFor(tkwin);
    if (tkGC == NULL) {
        return;
    }
    Display *tkDisplay = Tk_Display(tkwin);
    if (pixmap == handed.pixmap && tkwin == handed.tkwin) {
        /* Screen and depth were matched to tkwin when it was made. */
        CopyHandedOver(tkDisplay, drawable, tkGC, srcX, srcY, width, height, dstX, dstY);
        return;
    }
    Window source = GDK_DRAWABLE_XID(pixmap);
    int screen = gdk_screen_get_number(gdk_drawable_get_screen(pixmap));
    if (gdk_drawable_get_depth(pixmap) != Tk_Depth(tkwin)) {
        return;  /* no copy or image put between depths is valid */
    }
    CopyTarget *target = TargetFor(tkDisplay, screen);
    if (!target->sameServer || screen != Tk_ScreenNumber(tkwin)) {
        CopyThroughImage(tkDisplay, source, drawable, tkGC, srcX, srcY, width, height, dstX,
                         dstY);
        return;
    }
    /* A pixmap GDK itself frees (the server has no SYNC, or the pixmap was
     * not made for this copy): the copy must be done before the free. */
    CopyWithRoundTrips(tkDisplay, source, drawable, tkGC, srcX, srcY, width, height, dstX,
                       dstY);
}

/* Tk counts its copies of the handed pixmap done and GDK's stream waits for
 * that count: what GDK sends next (more paint, the pixmap's free) comes
 * after those copies. */
static void GdkAwaitsCopiesOf(Display *tkDisplay, int screen) {
    CopyTarget *target = TargetFor(tkDisplay, screen);
    unsigned long tkFirst = NextRequest(tkDisplay);
    CountUp(tkDisplay, target->copied);
    target->copies++;
    LumoVex_X11RememberOwnRequests(tkDisplay, tkFirst);
    /* GDK's stream now waits on Tk's: Tk's count is sent at once, so that
     * no reply GDK waits for can be held up behind it (the hook sends what
     * Tk's awaits need first). */
    LumoVex_X11WriteBuffered(tkDisplay);
    AwaitCount(GdkXDisplay(), target->copied, target->copies);
}

static void GdkAwaitsTkCopies(void) {
    GdkAwaitsCopiesOf(Tk_Display(handed.tkwin), Tk_ScreenNumber(handed.tkwin));
    handed.awaited = false;  /* a further copy counts GDK's paint again */
}

/* GDK is to paint again into a pixmap already copied: its paint waits
 * until the server has made those copies. */
static void BeforeRepaint(GdkDrawable *pixmap) {
    if (pixmap == NULL || pixmap != handed.pixmap || !handed.awaited) {
        return;  /* GDK's own pixmaps were copied with round trips */
    }
    GdkAwaitsTkCopies();
}

/* The GC copies onto tkwin's drawables go through, kept for the life of
 * the display; null when Tk has none to give. */
static GC CopyGCFor(Tk_Window tkwin) {
    Display *tkDisplay = Tk_Display(tkwin);
    int screen = Tk_ScreenNumber(tkwin);
    int depth = Tk_Depth(tkwin);
    for (const CopyGC &g : copyGCs) {
        if (g.tkDisplay == tkDisplay && g.screen == screen && g.depth == depth) {
            return g.gc;
        }
    }
    /* Tk shares GCs of equal values and frees one when its last user lets
     * go; this reference is kept until the display closes (Tk frees the GC
     * itself then), so Tk's table is not searched at every draw. */
    XGCValues values;
    values.foreground = BlackPixelOfScreen(Tk_Screen(tkwin));
    values.background = WhitePixelOfScreen(Tk_Screen(tkwin));
    values.graphics_exposures = False;
    GC gc = Tk_GetGC(tkwin, GCForeground | GCBackground | GCGraphicsExposures, &values);
    if (gc != NULL) {
        WatchTkDisplay(tkDisplay);
        copyGCs.push_back({tkDisplay, screen, depth, gc});
    }
    return gc;
}

/* Releases a pixmap once every copy that reads it has been processed. */
static void ReleasePixmap(GdkPixmap *pixmap) {
    if (pixmap == handed.pixmap) {
        if (handed.awaited && handed.pixels >= handBackPixels) {
            GdkAwaitsTkCopies();
        }
        if (handed.awaited) {
            /* After Tk's copies in Tk's own stream. */
            Display *tkDisplay = Tk_Display(handed.tkwin);
            unsigned long tkFirst = NextRequest(tkDisplay);
            XFreePixmap(tkDisplay, handed.xid);
            LumoVex_X11RememberOwnRequests(tkDisplay, tkFirst);
            unsentPixels += handed.pixels;
            if (unsentPixels >= maxUnsentPixels) {
                LumoVex_X11WriteBuffered(tkDisplay);  /* its hook clears the count */
            }
        } else if (GdkXDisplay() != NULL) {
            /* Never copied, or GDK already waits for Tk's copies of it:
             * GDK's own stream orders the free after them.  (A lost
             * connection took its pixmaps with it.) */
            XFreePixmap(GdkXDisplay(), handed.xid);
        }
        handed = {NULL, None, NULL, 0, false};
    }
    /* A pixmap of GDK's own was copied with round trips, so its
     * XFreePixmap comes after the copy. */
    g_object_unref(pixmap);
}

void LumoVex_TransferCopy(GdkDrawable *pixmap, Tk_Window tkwin, Drawable drawable, int srcX,
                          int srcY, int width, int height, int dstX, int dstY) {
    CopyArea(pixmap, drawable, tkwin, srcX, srcY, width, height, dstX, dstY);
    BeforeRepaint(pixmap);
}

void LumoVex_TransferEnd(GdkPixmap *pixmap, Tk_Window tkwin, Drawable drawable, int width,
                         int height, int dstX, int dstY) {
    if (pixmap == NULL) {
        return;
    }
    CopyArea(pixmap, drawable, tkwin, 0, 0, width, height, dstX, dstY);
    ReleasePixmap(pixmap);
}

int LumoVex_TransferEndKeeping(GdkPixmap *pixmap, Tk_Window tkwin, Drawable drawable, int width,
                               int height, int dstX, int dstY, LumoVex_KeptPixmap *kept) {
    if (pixmap == NULL) {
        return 0;
    }
    CopyArea(pixmap, drawable, tkwin, 0, 0, width, height, dstX, dstY);
    if (pixmap != handed.pixmap || !handed.awaited || tkwin != handed.tkwin) {
        ReleasePixmap(pixmap);
        return 0;
    }
    /* Tk's stream awaited the paint before its copy: every later copy of
     * Tk's reads finished pixels, and only Tk's connection names the
     * pixmap from here on.  The wrapper is foreign: GDK frees nothing. */
    *kept = {Tk_Display(tkwin), Tk_ScreenNumber(tkwin), handed.xid, 0, 0};
    gdk_drawable_get_size(pixmap, &kept->width, &kept->height);
    handed = {NULL, None, NULL, 0, false};
    g_object_unref(pixmap);
    return 1;
}

void LumoVex_TransferCopyKept(const LumoVex_KeptPixmap *kept, Tk_Window tkwin,
                              Drawable drawable, int width, int height, int dstX, int dstY) {
    GC gc = CopyGCFor(tkwin);
    if (gc == NULL || Tk_Display(tkwin) != kept->tkDisplay) {
        return;
    }
    unsigned long tkFirst = NextRequest(kept->tkDisplay);
    XCopyArea(kept->tkDisplay, kept->xid, drawable, gc, 0, 0, (unsigned)width, (unsigned)height,
              dstX, dstY);
    LumoVex_X11RememberOwnRequests(kept->tkDisplay, tkFirst);
}

void LumoVex_TransferFreeKept(const LumoVex_KeptPixmap *kept) {
    bool ordered = false;
    for (const CopyTarget &target : copyTargets) {
        if (target.tkDisplay == kept->tkDisplay && target.screen == kept->screen) {
            ordered = target.usable;
        }
    }
    if ((long)kept->width * kept->height >= handBackPixels && ordered && GdkXDisplay() != NULL) {
        /* As a large handed pixmap: freed in GDK's stream, after Tk's
         * copies (see handBackPixels). */
        GdkAwaitsCopiesOf(kept->tkDisplay, kept->screen);
        XFreePixmap(GdkXDisplay(), kept->xid);
        return;
    }
    unsigned long tkFirst = NextRequest(kept->tkDisplay);
    XFreePixmap(kept->tkDisplay, kept->xid);
    LumoVex_X11RememberOwnRequests(kept->tkDisplay, tkFirst);
}
