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
 *       GDK:  ...paint...  Trigger(painted)                  flush
 *       Tk:   Await(painted) Reset(painted) CopyArea Trigger(copied) flush
 *       GDK:  Await(copied) Reset(copied)  ...paint more or free...
 *   Each side resets the fence it awaited, so both fences are untriggered
 *   again when the handshake ends and the next copy starts from the same
 *   ground.  The flushes are writes, not round trips: they make sure neither
 *   connection sits in the server waiting on a trigger that is still in the
 *   other client's output buffer.  Round trips per copy: 0.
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
#include <cstdlib>
#include <cstring>
#include <vector>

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
 * Xlib has seen the server get past them (no error for them can come later). */
struct OwnRange {
    Display *display;
    unsigned long first;
    unsigned long last;
};
static std::vector<OwnRange> ownRanges;

static void ForgetProcessedRanges(void) {
    size_t keep = 0;
    for (const OwnRange &r : ownRanges) {
        if (LastKnownRequestProcessed(r.display) < r.last) {
            ownRanges[keep++] = r;
        }
    }
    ownRanges.resize(keep);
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
    if (ownRanges.size() >= 64) {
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

static int LumoVex_XErrorDispatch(Display *display, XErrorEvent *event) {
    if (IsOwnRequest(display, event->serial)) {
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

/* ---------------------------------------------------------------------
 * Fences, one pair per Tk connection and screen.
 * --------------------------------------------------------------------- */

struct FencePair {
    Display *tkDisplay;
    int screen;
    bool usable;
    XSyncFence painted;  /* GDK triggers, Tk awaits */
    XSyncFence copied;   /* Tk triggers, GDK awaits */
};
static std::vector<FencePair> fencePairs;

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

static FencePair *FencesFor(Display *tkDisplay, int screen) {
    for (FencePair &pair : fencePairs) {
        if (pair.tkDisplay == tkDisplay && pair.screen == screen) {
            return pair.usable ? &pair : NULL;
        }
    }
    FencePair pair = {tkDisplay, screen, false, None, None};
    const char *off = getenv("LUMOVEX_NO_FENCES");
    if ((off == NULL || *off == '\0') && HasFences(gdkXDisplay) && HasFences(tkDisplay)) {
        Window root = RootWindow(gdkXDisplay, screen);
        pair.painted = XSyncCreateFence(gdkXDisplay, root, False);
        pair.copied = XSyncCreateFence(gdkXDisplay, root, False);
        /* Tk's connection names fences made on GDK's: they must exist on the
         * server before Tk's first await arrives. */
        XSync(gdkXDisplay, False);
        pair.usable = pair.painted != None && pair.copied != None;
    }
    fencePairs.push_back(pair);
    return pair.usable ? &fencePairs.back() : NULL;
}

/* ---------------------------------------------------------------------
 * The copy.
 * --------------------------------------------------------------------- */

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

static void CopyWithFences(FencePair *fences, Display *tkDisplay, Window source,
                           Drawable drawable, GC gc, int srcX, int srcY, int width,
                           int height, int dstX, int dstY) {
    unsigned long gdkFirst = NextRequest(gdkXDisplay);
    XSyncTriggerFence(gdkXDisplay, fences->painted);
    XFlush(gdkXDisplay);

    unsigned long tkFirst = NextRequest(tkDisplay);
    XSyncAwaitFence(tkDisplay, &fences->painted, 1);
    XSyncResetFence(tkDisplay, fences->painted);
    XCopyArea(tkDisplay, source, drawable, gc, srcX, srcY, width, height, dstX, dstY);
    XSyncTriggerFence(tkDisplay, fences->copied);
    XFlush(tkDisplay);
    RememberOwnRange(tkDisplay, tkFirst);

    XSyncAwaitFence(gdkXDisplay, &fences->copied, 1);
    XSyncResetFence(gdkXDisplay, fences->copied);
    RememberOwnRange(gdkXDisplay, gdkFirst);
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
    if (!SameServer(tkDisplay, gdkXDisplay) || screen != Tk_ScreenNumber(tkwin)) {
        CopyThroughImage(tkDisplay, source, drawable, tkGC, srcX, srcY, width, height, dstX,
                         dstY);
        return;
    }
    FencePair *fences = FencesFor(tkDisplay, screen);
    if (fences) {
        CopyWithFences(fences, tkDisplay, source, drawable, tkGC, srcX, srcY, width, height,
                       dstX, dstY);
    } else {
        CopyWithRoundTrips(tkDisplay, source, drawable, tkGC, srcX, srcY, width, height, dstX,
                           dstY);
    }
}

void LumoVex_X11ReleasePixmap(GdkPixmap *pixmap) {
    /* Every copy already made GDK's connection wait for Tk's copy (fence
     * await or XSync), so the XFreePixmap queued here comes after it. */
    if (pixmap) {
        g_object_unref(pixmap);
    }
}
