/*
 * lumoVex_X11.cpp --
 *   The X11 layer under the GTK bridge.
 *
 *   GTK paints into its pixmaps over GDK's X connection; Tk copies them onto
 *   its drawables over its own.  The server orders requests only within one
 *   connection, so without care Tk's copy can reach the server before the
 *   pixmap exists or is painted (BadDrawable, stale pixels), and GDK's
 *   XFreePixmap can overtake Tk's copy.
 *
 *   Where the server has SYNC 3.1 fences, every copy is ordered inside the
 *   server with no round trip:
 *       GDK:  ...paint...  Trigger(painted)
 *       Tk:   Await(painted) Reset(painted) CopyArea Trigger(copied)
 *       GDK:  Await(copied) Reset(copied)  ...paint more or free...
 *   Each side resets the fence it awaited, so both fences are untriggered
 *   again when the handshake ends and the next copy starts from the same
 *   ground.  Every await depends only on a trigger queued before it in real
 *   time, so the server can always finish both streams once it has them.
 *   Round trips per copy: 0.
 *
 *   Writes: a copy sends GDK's buffer once, right after Trigger(painted),
 *   so that the server paints while the client goes on.  Tk's part is not
 *   sent by the copy: it goes out with Tk's next write (Tk flushes before it
 *   waits for events or a reply) or just before GDK's next one, whichever
 *   comes first.  What must never happen is one connection waiting for a
 *   reply, or blocked writing, while a trigger its awaits need sits unsent
 *   in the other client's buffer; so each connection's before-flush hook
 *   first sends the other's buffer when that holds fence requests of ours
 *   not yet sent.  Writes per copy: 1 on GDK's connection, at most 1 on
 *   Tk's (none when Tk writes anyway before the next copy).
 *
 *   Without fences: XSync on GDK's connection before the copy (the pixmap is
 *   painted), XSync on Tk's after it (the copy has read the pixmap before GDK
 *   paints again or frees it).  Round trips per copy: 2.
 *
 *   A Tk drawable on another screen or server cannot take the pixmap as a
 *   copy source: its pixels are read back over GDK's connection and put
 *   through Tk's (1 round trip), and nothing is drawn where depths differ.
 */
#include "lumoVex_X11.h"

#include <X11/extensions/sync.h>
#include <X11/Xmd.h>
#include <X11/extensions/syncproto.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

/* Xlib's extension hooks, declared in <X11/Xlibint.h>, whose min and max
 * macros break the C++ library; these are its declarations. */
extern "C" {
typedef void (*LumoVex_BeforeFlushProc)(Display *, XExtCodes *, const char *, long);
typedef int (*LumoVex_CloseDisplayProc)(Display *, XExtCodes *);
LumoVex_BeforeFlushProc XESetBeforeFlush(Display *, int, LumoVex_BeforeFlushProc);
LumoVex_CloseDisplayProc XESetCloseDisplay(Display *, int, LumoVex_CloseDisplayProc);
void _XSend(Display *, const char *, long);
}


/* ---------------------------------------------------------------------
 * X error routing.
 *
 * GDK installs a process-wide Xlib error handler that aborts on any error
 * not trapped with gdk_error_trap_push, Tk's connection included; Tk needs
 * its own handler to absorb the errors it expects (send, selection, window
 * manager, embedding).  Once GTK is up, one dispatcher hands each error to
 * the handler of the library that owns the connection.  Errors raised by
 * this package's own requests are swallowed, so a failed copy never ends
 * the host application.
 * --------------------------------------------------------------------- */

static XErrorHandler tkErrorHandler = NULL;
static XErrorHandler gdkErrorHandler = NULL;
static Display *gdkXDisplay = NULL;
static bool errorsRouted = false;

/* Serial ranges of the package's own requests, per connection, kept until
 * Xlib has seen the server get past them (no error for them can come later).
 * Only Tk's connection keeps ranges for every copy; Tk reads its connection
 * all the time, so they are soon forgotten. */
struct OwnRange {
    Display *display;
    unsigned long first;
    unsigned long last;
};
static std::vector<OwnRange> ownRanges;
/* Size at which processed ranges are next looked for: doubled past what is
 * still unread, so remembering stays linear in the number of copies even
 * while a connection is not read for a long time. */
static size_t forgetAt = 64;

static void ForgetProcessedRanges(void) {
    size_t keep = 0;
    for (const OwnRange &r : ownRanges) {
        if (LastKnownRequestProcessed(r.display) < r.last) {
            ownRanges[keep++] = r;
        }
    }
    ownRanges.resize(keep);
    forgetAt = std::max<size_t>(64, 2 * keep);
}

static void RememberOwnRange(Display *display, unsigned long first) {
    unsigned long last = NextRequest(display) - 1;
    if (last < first) {
        return;  /* no request was made */
    }
    for (auto r = ownRanges.rbegin(); r != ownRanges.rend(); ++r) {
        if (r->display == display) {
            if (r->last + 1 >= first) {
                r->last = last;  /* follows on: one range serves both */
                return;
            }
            break;
        }
    }
    if (ownRanges.size() >= forgetAt) {
        ForgetProcessedRanges();
    }
    ownRanges.push_back({display, first, last});
}

static bool IsOwnRequest(Display *display, unsigned long serial) {
    for (const OwnRange &r : ownRanges) {
        if (r.display == display && serial >= r.first && serial <= r.last) {
            return true;
        }
    }
    return false;
}

/*
 * The fence requests each copy makes on GDK's connection are told apart by
 * their request code instead: GDK's connection is read only when events
 * arrive, so ranges for it would pile up without end.  Nothing else on that
 * connection uses SYNC fences (GDK uses SYNC counters only).
 */
static int gdkSyncOpcode = 0;

static bool IsOwnGdkFenceRequest(Display *display, const XErrorEvent *event) {
    return display == gdkXDisplay && gdkSyncOpcode != 0 && event->request_code == gdkSyncOpcode &&
           (event->minor_code == X_SyncTriggerFence || event->minor_code == X_SyncResetFence ||
            event->minor_code == X_SyncAwaitFence);
}

static int LumoVex_XErrorDispatch(Display *display, XErrorEvent *event) {
    if (IsOwnRequest(display, event->serial) || IsOwnGdkFenceRequest(display, event)) {
        return 0;
    }
    if (display == gdkXDisplay) {
        return gdkErrorHandler ? gdkErrorHandler(display, event) : 0;
    }
    return tkErrorHandler ? tkErrorHandler(display, event) : 0;
}

void LumoVex_X11BeforeGtkInit(Display *tkDisplay) {
    if (errorsRouted || tkDisplay == NULL) {
        return;
    }
    /* Tk installs its handler on first use of Tk_CreateErrorHandler; make
     * that happen now, while the handler in place is still Tk's. */
    Tk_DeleteErrorHandler(Tk_CreateErrorHandler(tkDisplay, -1, -1, -1, NULL, NULL));
    tkErrorHandler = XSetErrorHandler(NULL);
    XSetErrorHandler(tkErrorHandler);
}

/* ---------------------------------------------------------------------
 * GDK's event queue.
 *
 * GDK's connection receives events (root-window property changes on every
 * focus change, settings notifications) and, with no GTK main loop, nothing
 * would ever take them off Xlib's queue: the process would grow with every
 * change another client makes.  A file handler on GDK's socket and an event
 * source for events Xlib has already read drain them from Tcl's event loop.
 * --------------------------------------------------------------------- */

static void DrainGdkEvents(void) {
    GdkEvent *event;
    while ((event = gdk_event_get()) != NULL) {
        gdk_event_free(event);
    }
}

static void GdkReadableProc(ClientData, int) {
    DrainGdkEvents();
}

static void GdkEventSetupProc(ClientData, int flags) {
    if ((flags & TCL_WINDOW_EVENTS) && gdkXDisplay && XQLength(gdkXDisplay) > 0) {
        Tcl_Time now = {0, 0};
        Tcl_SetMaxBlockTime(&now);
    }
}

static void GdkEventCheckProc(ClientData, int flags) {
    if ((flags & TCL_WINDOW_EVENTS) && gdkXDisplay && XQLength(gdkXDisplay) > 0) {
        DrainGdkEvents();
    }
}

void LumoVex_X11AfterGtkInit(void) {
    if (errorsRouted) {
        return;
    }
    GdkDisplay *display = gdk_display_get_default();
    if (display == NULL) {
        return;
    }
    gdkXDisplay = GDK_DISPLAY_XDISPLAY(display);
    gdkErrorHandler = XSetErrorHandler(LumoVex_XErrorDispatch);
    errorsRouted = true;

    Tcl_CreateFileHandler(ConnectionNumber(gdkXDisplay), TCL_READABLE, GdkReadableProc, NULL);
    Tcl_CreateEventSource(GdkEventSetupProc, GdkEventCheckProc, NULL);
    DrainGdkEvents();
}

/*
 * Sending a connection's buffer.  GDK's goes through XFlush, which also reads
 * what the server has sent: nothing else reads GDK's connection while Tk
 * runs, and cairo's X surfaces reuse their shared-memory upload buffers only
 * once Xlib has seen the server get past them (without the read every upload
 * takes a new segment, and the process grows with every draw).  Tk
 * reads its own connection all the time, so for it the write alone serves,
 * without XFlush's two extra system calls.
 */
static void SendGdk(void) {
    XFlush(gdkXDisplay);
}

/*
 * The write alone, for the other connection's buffer inside a before-flush
 * hook.  Nothing here may wait for the server: the hook runs before its own
 * connection's buffer goes out, and that buffer may hold the trigger that
 * an await queued on the other connection waits for.  XFlush can turn into
 * a round trip, and so can XLockDisplay (both run Xlib's sequence-number
 * sync once 64K requests went without a reply, which on GDK's connection,
 * read only when events come, is a matter of time); the server could not
 * answer it and the application would hang.  _XSend only writes.  No lock
 * is taken: neither Tk nor GTK+ 2 turns on Xlib's threads, and both
 * connections are used from Tk's thread alone.
 */
static void WriteBuffered(Display *display) {
    _XSend(display, NULL, 0);
}

static void SendTk(Display *display) {
    WriteBuffered(display);
}

/* ---------------------------------------------------------------------
 * Fences, one pair per Tk connection and screen.
 * --------------------------------------------------------------------- */

/* One per Tk connection and GDK screen that pixmaps were copied for.  Whether
 * the two connections reach the same server is found once; the fences are
 * made at the first copy that can use them. */
struct FencePair {
    Display *tkDisplay;
    int screen;
    bool sameServer;
    bool tried;          /* fences were asked for (usable says how it went) */
    bool usable;
    XSyncFence painted;  /* GDK triggers, Tk awaits */
    XSyncFence copied;   /* Tk triggers, GDK awaits */
    bool copiedUnsent;   /* Tk's buffer holds a Trigger(copied) not yet sent */
};
static std::vector<FencePair> fencePairs;

/* The GC of each Tk connection, screen and depth that copies go through. */
struct CopyGC {
    Display *tkDisplay;
    int screen;
    int depth;
    GC gc;
};
static std::vector<CopyGC> copyGCs;

/* Tk connections whose closing is watched, with the extension codes their
 * hooks are registered under. */
struct WatchedDisplay {
    Display *tkDisplay;
    XExtCodes *codes;
};
static std::vector<WatchedDisplay> watchedDisplays;

/* GDK's buffer holds fence requests of ours not yet sent (a trigger that
 * Tk's awaits need, or the await and reset that end a copy). */
static bool gdkUnsent = false;

/* A hook is flushing the other connection: it must not flush back. */
static bool inFlushHook = false;
static bool gdkHookSet = false;

static void BeforeTkFlush(Display *display, XExtCodes *, const char *, long) {
    for (FencePair &pair : fencePairs) {
        if (pair.tkDisplay == display) {
            pair.copiedUnsent = false;  /* on its way now */
        }
    }
    if (gdkUnsent && !inFlushHook) {
        /* Tk's awaits go out only after the triggers they wait for; what
         * GDK still holds of a finished copy (its await, reset and the
         * pixmap's release) goes out with them. */
        inFlushHook = true;
        WriteBuffered(gdkXDisplay);
        inFlushHook = false;
    }
}

static void BeforeGdkFlush(Display *, XExtCodes *, const char *, long) {
    gdkUnsent = false;
    if (inFlushHook) {
        return;
    }
    inFlushHook = true;
    for (FencePair &pair : fencePairs) {
        if (pair.copiedUnsent) {
            SendTk(pair.tkDisplay);  /* clears copiedUnsent through its hook */
        }
    }
    inFlushHook = false;
}

/* When Tk closes a display (at exit) nothing of ours may keep naming it:
 * neither its fence pair (whose flags the GDK hook reads), its GCs (a
 * display opened later may get the same address) nor its ranges. */
template <typename Record>
static void ForgetDisplay(std::vector<Record> &records, Display *Record::*field,
                          Display *display) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [=](const Record &r) { return r.*field == display; }),
                  records.end());
}

static int TkDisplayClosed(Display *display, XExtCodes *) {
    ForgetDisplay(fencePairs, &FencePair::tkDisplay, display);
    ForgetDisplay(copyGCs, &CopyGC::tkDisplay, display);
    ForgetDisplay(ownRanges, &OwnRange::display, display);
    ForgetDisplay(watchedDisplays, &WatchedDisplay::tkDisplay, display);
    return 0;
}

/* Registers the close hook on a Tk connection once; its extension codes,
 * or null when Xlib has no room for them. */
static XExtCodes *WatchTkDisplay(Display *tkDisplay) {
    for (const WatchedDisplay &w : watchedDisplays) {
        if (w.tkDisplay == tkDisplay) {
            return w.codes;
        }
    }
    XExtCodes *codes = XAddExtension(tkDisplay);
    if (codes) {
        XESetCloseDisplay(tkDisplay, codes->extension, TkDisplayClosed);
        watchedDisplays.push_back({tkDisplay, codes});
    }
    return codes;
}

static void HookFlushes(Display *tkDisplay) {
    XExtCodes *codes = WatchTkDisplay(tkDisplay);
    if (codes) {
        XESetBeforeFlush(tkDisplay, codes->extension, BeforeTkFlush);
    }
    if (!gdkHookSet) {
        codes = XAddExtension(gdkXDisplay);
        if (codes) {
            XESetBeforeFlush(gdkXDisplay, codes->extension, BeforeGdkFlush);
        }
        gdkHookSet = true;
    }
}

static bool HasFences(Display *display) {
    int eventBase, errorBase, major, minor;
    if (!XSyncQueryExtension(display, &eventBase, &errorBase)) {
        return false;
    }
    if (!XSyncInitialize(display, &major, &minor)) {
        return false;
    }
    return major > 3 || (major == 3 && minor >= 1);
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

/* The record of a Tk connection and GDK screen, made at its first copy. */
static FencePair *PairFor(Display *tkDisplay, int screen) {
    for (FencePair &pair : fencePairs) {
        if (pair.tkDisplay == tkDisplay && pair.screen == screen) {
            return &pair;
        }
    }
    FencePair pair = {tkDisplay, screen, false, false, false, None, None, false};
    pair.sameServer = SameServer(tkDisplay, gdkXDisplay);
    fencePairs.push_back(pair);
    return &fencePairs.back();
}

/* The pair's fences, made at its first copy on one server; null when the
 * server has none (or LUMOVEX_NO_FENCES is set). */
static FencePair *FencesFor(FencePair *pair) {
    if (!pair->tried) {
        pair->tried = true;
        const char *off = getenv("LUMOVEX_NO_FENCES");
        if ((off == NULL || *off == '\0') && HasFences(gdkXDisplay) &&
            HasFences(pair->tkDisplay)) {
            int event, error;
            XQueryExtension(gdkXDisplay, SYNC_NAME, &gdkSyncOpcode, &event, &error);
            Window root = RootWindow(gdkXDisplay, pair->screen);
            pair->painted = XSyncCreateFence(gdkXDisplay, root, False);
            pair->copied = XSyncCreateFence(gdkXDisplay, root, False);
            /* Tk's connection names fences made on GDK's: they must exist on
             * the server before Tk's first await arrives. */
            XSync(gdkXDisplay, False);
            pair->usable = pair->painted != None && pair->copied != None;
            if (pair->usable) {
                HookFlushes(pair->tkDisplay);
            }
        }
    }
    return pair->usable ? pair : NULL;
}

/* ---------------------------------------------------------------------
 * The copy.
 * --------------------------------------------------------------------- */

static void CopyWithFences(FencePair *fences, Display *tkDisplay, Window source,
                           Drawable drawable, GC gc, int srcX, int srcY, int width,
                           int height, int dstX, int dstY) {
    XSyncTriggerFence(gdkXDisplay, fences->painted);
    /* GDK's paint requests go to the server now, so that it paints while
     * Tk goes on; left for later, they would all be painted at once the
     * next time Tk waits for a reply (its text code does so often), with
     * the client idle meanwhile.  The hook sends the previous copy's Tk
     * requests first, so the server gets both streams in an order it can
     * run as they come. */
    SendGdk();

    unsigned long tkFirst = NextRequest(tkDisplay);
    XSyncAwaitFence(tkDisplay, &fences->painted, 1);
    XSyncResetFence(tkDisplay, fences->painted);
    XCopyArea(tkDisplay, source, drawable, gc, srcX, srcY, width, height, dstX, dstY);
    XSyncTriggerFence(tkDisplay, fences->copied);
    fences->copiedUnsent = true;
    RememberOwnRange(tkDisplay, tkFirst);

    /* Any flush of GDK's from here on sends Tk's trigger first (its hook). */
    XSyncAwaitFence(gdkXDisplay, &fences->copied, 1);
    XSyncResetFence(gdkXDisplay, fences->copied);
    gdkUnsent = true;
}

static void CopyWithRoundTrips(Display *tkDisplay, Window source, Drawable drawable, GC gc,
                               int srcX, int srcY, int width, int height, int dstX,
                               int dstY) {
    XSync(gdkXDisplay, False);
    unsigned long tkFirst = NextRequest(tkDisplay);
    XCopyArea(tkDisplay, source, drawable, gc, srcX, srcY, width, height, dstX, dstY);
    RememberOwnRange(tkDisplay, tkFirst);
    XSync(tkDisplay, False);
}

static void CopyThroughImage(Display *tkDisplay, Window source, Drawable drawable, GC gc,
                             int srcX, int srcY, int width, int height, int dstX, int dstY) {
    unsigned long gdkFirst = NextRequest(gdkXDisplay);
    XImage *image = XGetImage(gdkXDisplay, source, srcX, srcY, (unsigned)width,
                              (unsigned)height, AllPlanes, ZPixmap);
    RememberOwnRange(gdkXDisplay, gdkFirst);
    if (image == NULL) {
        return;
    }
    unsigned long tkFirst = NextRequest(tkDisplay);
    XPutImage(tkDisplay, drawable, gc, image, 0, 0, dstX, dstY, (unsigned)width,
              (unsigned)height);
    RememberOwnRange(tkDisplay, tkFirst);
    XDestroyImage(image);
}

void LumoVex_X11CopyArea(GdkDrawable *pixmap, Drawable drawable, Tk_Window tkwin, GC tkGC,
                         int srcX, int srcY, int width, int height, int dstX, int dstY) {
    if (pixmap == NULL || gdkXDisplay == NULL || width <= 0 || height <= 0) {
        return;
    }
    Display *tkDisplay = Tk_Display(tkwin);
    Window source = GDK_DRAWABLE_XID(pixmap);
    int depth = gdk_drawable_get_depth(pixmap);
    int screen = gdk_screen_get_number(gdk_drawable_get_screen(pixmap));

    if (depth != Tk_Depth(tkwin)) {
        return;  /* no copy or image put between depths is valid */
    }
    FencePair *pair = PairFor(tkDisplay, screen);
    if (!pair->sameServer || screen != Tk_ScreenNumber(tkwin)) {
        CopyThroughImage(tkDisplay, source, drawable, tkGC, srcX, srcY, width, height, dstX,
                         dstY);
        return;
    }
    FencePair *fences = FencesFor(pair);
    if (fences) {
        CopyWithFences(fences, tkDisplay, source, drawable, tkGC, srcX, srcY, width, height,
                       dstX, dstY);
    } else {
        CopyWithRoundTrips(tkDisplay, source, drawable, tkGC, srcX, srcY, width, height, dstX,
                           dstY);
    }
}

GC LumoVex_X11CopyGC(Tk_Window tkwin) {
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

void LumoVex_X11ReleasePixmap(GdkPixmap *pixmap) {
    /* Every copy already made GDK's connection wait for Tk's copy (fence
     * await or XSync), so the XFreePixmap queued here comes after it. */
    if (pixmap) {
        g_object_unref(pixmap);
    }
}
