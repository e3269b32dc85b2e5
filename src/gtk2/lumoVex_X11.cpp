/*
 * lumoVex_X11.cpp --
 *   The connections under the GTK bridge: GTK's start beside Tk, X error
 *   routing, the loss of GDK's connection, GDK's event queue and the close
 *   of Tk's connections.
 */
#include "lumoVex_X11.h"

#include <X11/extensions/XShm.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <vector>

/* Xlib's extension hooks, declared in <X11/Xlibint.h>, whose min and max
 * macros break the C++ library; these are its declarations. */
extern "C" {
typedef int (*LumoVex_CloseDisplayProc)(Display *, XExtCodes *);
LumoVex_CloseDisplayProc XESetCloseDisplay(Display *, int, LumoVex_CloseDisplayProc);
typedef void (*LumoVex_BeforeFlushProc)(Display *, XExtCodes *, const char *, long);
LumoVex_BeforeFlushProc XESetBeforeFlush(Display *, int, LumoVex_BeforeFlushProc);
void _XSend(Display *, const char *, long);
}

static Display *gdkXDisplay = NULL;
static bool gdkLost = false;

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
/* Never destroyed, as every record the drawing thread uses: [exit] runs C++
 * static destructors while a worker thread that owns GTK may still draw. */
static std::vector<OwnRange> &ownRanges = *new std::vector<OwnRange>;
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

void LumoVex_X11RememberOwnRequests(Display *display, unsigned long first) {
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
 * Requests the copies make on GDK's connection are told apart by their
 * request code instead: GDK's connection is read only when events arrive,
 * so ranges for it would pile up without end.
 */
static int gdkOwnOpcode = 0;
static int gdkOwnMinorA = -1;
static int gdkOwnMinorB = -1;

void LumoVex_X11OwnGdkRequests(int requestCode, int minorA, int minorB) {
    gdkOwnOpcode = requestCode;
    gdkOwnMinorA = minorA;
    gdkOwnMinorB = minorB;
}

static bool IsOwnGdkRequest(Display *display, const XErrorEvent *event) {
    return display == gdkXDisplay && gdkOwnOpcode != 0 && event->request_code == gdkOwnOpcode &&
           (event->minor_code == gdkOwnMinorA || event->minor_code == gdkOwnMinorB);
}

/* The thread that owns GTK and services GDK's connection, or null.  Xlib's
 * error handler is process-wide, and an error on another thread's Tk
 * connection must not read the ranges while the owner changes them; only
 * the owner makes requests of ours, so only its errors can be ours.  A
 * thread sees its own id here only if it stored it itself. */
static std::atomic<Tcl_ThreadId> servingThread{nullptr};

static bool ServedByThisThread(void) {
    return servingThread.load(std::memory_order_relaxed) == Tcl_GetCurrentThread();
}

static int LumoVex_XErrorDispatch(Display *display, XErrorEvent *event) {
    if (ServedByThisThread() &&
        (IsOwnRequest(display, event->serial) || IsOwnGdkRequest(display, event))) {
        return 0;
    }
    if (display == gdkXDisplay) {
        return gdkErrorHandler ? gdkErrorHandler(display, event) : 0;
    }
    return tkErrorHandler ? tkErrorHandler(display, event) : 0;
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
    while (gdkXDisplay && (event = gdk_event_get()) != NULL) {
        /* A settings manager's change (theme, font, DPI) reaches GtkSettings
         * only through GTK's own event handler, which then restyles every
         * GTK window, the hidden ones included. */
        if (event->type == GDK_SETTING) {
            gtk_main_do_event(event);
        }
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

/*
 * The MIT-SHM completion event on GDK's connection, or -1.  Engines that
 * paint images (the pixmap engine, cairo's uploads) send them through
 * shared memory, and each upload brings one of these back.  Between draws
 * Tcl's event loop drains GDK's queue; a script that redraws with only
 * [update idletasks] never lets it run, so the copies drop these
 * themselves.  Only these: handing GDK other events inside a draw could
 * change styles (a settings announcement) under the paint in progress.
 */
static int gdkShmCompletion = -1;

void LumoVex_X11DropShmCompletions(void) {
    XEvent event;
    while (gdkXDisplay && gdkShmCompletion >= 0 &&
           XCheckTypedEvent(gdkXDisplay, gdkShmCompletion, &event)) {
    }
}

static void PumpGdkEvents(void) {
    if (XShmQueryExtension(gdkXDisplay)) {
        gdkShmCompletion = XShmGetEventBase(gdkXDisplay) + ShmCompletion;
    }
    LumoVex_X11ServeThisThread();
}

/*
 * The file handler and the event source live in the notifier of the thread
 * that makes them, so they move with GTK from one owning thread to the next.
 */
void LumoVex_X11ServeThisThread(void) {
    if (!errorsRouted || gdkXDisplay == NULL || ServedByThisThread()) {
        return;
    }
    servingThread.store(Tcl_GetCurrentThread(), std::memory_order_relaxed);
    Tcl_CreateFileHandler(ConnectionNumber(gdkXDisplay), TCL_READABLE, GdkReadableProc, NULL);
    Tcl_CreateEventSource(GdkEventSetupProc, GdkEventCheckProc, NULL);
    DrainGdkEvents();
}

static void StopPumpingGdkEvents(void) {
    if (gdkXDisplay == NULL || !ServedByThisThread()) {
        return;
    }
    Tcl_DeleteFileHandler(ConnectionNumber(gdkXDisplay));
    Tcl_DeleteEventSource(GdkEventSetupProc, GdkEventCheckProc, NULL);
}

/* ---------------------------------------------------------------------
 * Broken connections.
 *
 * Xlib has one process-wide handler for a broken connection, and GDK's
 * prints "Fatal IO error" and exits whichever connection broke.  Once GTK
 * is up, a broken Tk connection goes to the handler that was in place
 * before (Tk's, or Xlib's own, whose message Tk users know), which ends the
 * process as it always did.  GDK's connection alone may break while Tk's
 * lives on (another client killed it, as xkill does): then GTK is gone for
 * good, the elements hand over to the parent theme's (lumoVex_WithoutGtk),
 * the commands answer as without GTK, and the application goes on.  Where
 * libX11 cannot survive a broken connection (before 1.7), GDK's handler
 * stays in charge of GDK's.
 * --------------------------------------------------------------------- */

static XIOErrorHandler tkIOErrorHandler = NULL;
static XIOErrorHandler gdkIOErrorHandler = NULL;
static Display *lostGdkDisplay = NULL;  /* Xlib may report it again */

static void StopPumpingGdkEvents(void);

static std::vector<LumoVex_GdkLostProc *> gdkLostProcs;

void LumoVex_X11OnGdkLost(LumoVex_GdkLostProc *proc) {
    if (std::find(gdkLostProcs.begin(), gdkLostProcs.end(), proc) == gdkLostProcs.end()) {
        gdkLostProcs.push_back(proc);
    }
}

static void GdkConnectionLost(void) {
    if (gdkLost) {
        return;
    }
    StopPumpingGdkEvents();
    gdkLost = true;
    lostGdkDisplay = gdkXDisplay;
    gdkXDisplay = NULL;
    for (LumoVex_GdkLostProc *proc : gdkLostProcs) {
        proc();
    }
}

/*
 * Whether the server closed the connection: its socket reads as at its end.
 * Xlib's own handler tells that case ("X connection ... broken") from
 * others by errno alone, which xcb's final read of nothing leaves as the
 * last failed call anywhere in the process set it (with GTK loaded, often
 * one of Tcl's start-up probes of its standard channels).
 */
static bool ClosedByServer(Display *display) {
    int fd = ConnectionNumber(display);
    int pending = 0;
    struct pollfd readable = {fd, POLLIN, 0};
    return poll(&readable, 1, 0) == 1 && ioctl(fd, FIONREAD, &pending) == 0 && pending == 0;
}

static int LumoVex_XIOErrorDispatch(Display *display) {
    if (display != NULL && (display == gdkXDisplay || display == lostGdkDisplay)) {
        int savedErrno = errno;
        GdkConnectionLost();
        errno = savedErrno;
        return 0;  /* on to the connection's exit handler, which returns */
    }
    if (display != NULL && ClosedByServer(display)) {
        errno = EPIPE;
    }
    if (tkIOErrorHandler) {
        return tkIOErrorHandler(display);
    }
    return gdkIOErrorHandler ? gdkIOErrorHandler(display) : 0;
}

#ifdef LUMOVEX_HAVE_IO_ERROR_EXIT
/* Returning lets Xlib mark GDK's connection dead: every later call on it
 * returns at once. */
static void GdkConnectionExit(Display *, void *) {
}
#endif

static void RouteIOErrors(XIOErrorHandler before) {
#ifdef LUMOVEX_HAVE_IO_ERROR_EXIT
    tkIOErrorHandler = before;
    XSetIOErrorExitHandler(gdkXDisplay, GdkConnectionExit, NULL);
    gdkIOErrorHandler = XSetIOErrorHandler(LumoVex_XIOErrorDispatch);
#else
    (void)before;
#endif
}

/* ---------------------------------------------------------------------
 * GTK's start.
 * --------------------------------------------------------------------- */

/* Tk installs its handler on first use of Tk_CreateErrorHandler; make that
 * happen now, while the handler in place is still Tk's. */
static XErrorHandler TkErrorHandler(Display *tkDisplay) {
    Tk_DeleteErrorHandler(Tk_CreateErrorHandler(tkDisplay, -1, -1, -1, NULL, NULL));
    XErrorHandler handler = XSetErrorHandler(NULL);
    XSetErrorHandler(handler);
    return handler;
}

static void RouteErrors(void) {
    gdkErrorHandler = XSetErrorHandler(LumoVex_XErrorDispatch);
    errorsRouted = true;
}

int LumoVex_X11StartGtk(Display *tkDisplay, int *argc, char ***argv) {
    if (!errorsRouted) {
        tkErrorHandler = TkErrorHandler(tkDisplay);
    }
    /* GDK installs its Xlib error handlers before it tries to open the
     * display and leaves them in place when that fails; they end the
     * process on any X error, even those Tk expects and absorbs (its window
     * manager code's BadWindow, send, selection).  Put back what Tk had. */
    XErrorHandler errorHandler = XSetErrorHandler(NULL);
    XSetErrorHandler(errorHandler);
    XIOErrorHandler ioErrorHandler = XSetIOErrorHandler(NULL);
    XSetIOErrorHandler(ioErrorHandler);
    int started = gtk_init_check(argc, argv);
    if (!started) {
        XSetErrorHandler(errorHandler);
        XSetIOErrorHandler(ioErrorHandler);
        return 0;
    }
    GdkDisplay *display = gdk_display_get_default();
    if (errorsRouted || display == NULL) {
        return started;
    }
    gdkXDisplay = GDK_DISPLAY_XDISPLAY(display);
    RouteErrors();
    RouteIOErrors(ioErrorHandler);
    PumpGdkEvents();
    return started;
}

/* Pixels of one visual read the same in the other: the same depth and,
 * where pixels hold colours rather than colour map cells, the same masks. */
static bool SamePixelFormat(GdkVisual *gdkVisual, Visual *tkVisual, int tkDepth) {
    if (gdkVisual->depth != tkDepth) {
        return false;
    }
    if (gdkVisual->type != GDK_VISUAL_TRUE_COLOR && gdkVisual->type != GDK_VISUAL_DIRECT_COLOR) {
        return true;
    }
    return gdkVisual->red_mask == tkVisual->red_mask &&
           gdkVisual->green_mask == tkVisual->green_mask &&
           gdkVisual->blue_mask == tkVisual->blue_mask;
}

int LumoVex_X11CheckTkScreen(Tcl_Interp *interp, Tk_Window tkwin) {
    if (gdkXDisplay == NULL || tkwin == NULL) {
        return TCL_OK;
    }
    GdkDisplay *display = gdk_display_get_default();
    GdkVisual *visual =
        display ? gdk_screen_get_system_visual(gdk_display_get_default_screen(display)) : NULL;
    if (visual == NULL || SamePixelFormat(visual, Tk_Visual(tkwin), Tk_Depth(tkwin))) {
        return TCL_OK;
    }
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("lumovex: GTK paints for the %d-bit screen it was "
                                           "started on and cannot paint for this %d-bit one",
                                           visual->depth, Tk_Depth(tkwin)));
    Tcl_SetErrorCode(interp, "LUMOVEX", "DEPTH", NULL);
    return TCL_ERROR;
}

Display *LumoVex_X11GdkDisplay(void) {
    return gdkXDisplay;
}

int LumoVex_X11GdkLost(void) {
    return gdkLost;
}

/* ---------------------------------------------------------------------
 * Writes and the close of Tk's connections.
 * --------------------------------------------------------------------- */

/*
 * _XSend only writes: XFlush would also read the connection, and can turn
 * into a round trip (Xlib's sequence-number sync, due once 64K requests
 * went without a reply, which on GDK's connection, read only when events
 * come, is a matter of time), neither of which belongs inside another
 * connection's write.  No lock is taken: neither Tk nor GTK+ 2 turns on
 * Xlib's threads, and both connections are used from Tk's thread alone.
 */
void LumoVex_X11WriteBuffered(Display *display) {
    if (display) {
        _XSend(display, NULL, 0);
    }
}

/* Tk connections whose closing is watched, with the extension codes their
 * hooks are registered under. */
struct WatchedDisplay {
    Display *tkDisplay;
    XExtCodes *codes;
};
static std::vector<WatchedDisplay> &watchedDisplays = *new std::vector<WatchedDisplay>;
static std::vector<LumoVex_DisplayClosedProc *> &closedProcs =
    *new std::vector<LumoVex_DisplayClosedProc *>;

void LumoVex_X11OnDisplayClosed(LumoVex_DisplayClosedProc *proc) {
    if (std::find(closedProcs.begin(), closedProcs.end(), proc) == closedProcs.end()) {
        closedProcs.push_back(proc);
    }
}

/* When Tk closes a display (at exit) nothing of ours may keep naming it: a
 * display opened later may get the same address. */
static int TkDisplayClosed(Display *display, XExtCodes *) {
    for (LumoVex_DisplayClosedProc *proc : closedProcs) {
        proc(display);
    }
    /* Errors for what the procedures sent come back while their requests
     * are still known as ours. */
    XSync(display, False);
    ownRanges.erase(std::remove_if(ownRanges.begin(), ownRanges.end(),
                                   [=](const OwnRange &r) { return r.display == display; }),
                    ownRanges.end());
    watchedDisplays.erase(
        std::remove_if(watchedDisplays.begin(), watchedDisplays.end(),
                       [=](const WatchedDisplay &w) { return w.tkDisplay == display; }),
        watchedDisplays.end());
    return 0;
}

XExtCodes *LumoVex_X11WatchTkDisplay(Display *tkDisplay) {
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

/* ---------------------------------------------------------------------
 * Giving GTK up to another thread.
 * --------------------------------------------------------------------- */

/* What the hooks of a Tk connection become when its thread lets GTK go:
 * Xlib calls flush hooks without looking for null ones. */
static void IgnoreTkFlush(Display *, XExtCodes *, const char *, long) {
}

static int IgnoreTkClose(Display *, XExtCodes *) {
    return 0;
}

void LumoVex_X11LeaveThisThread(void) {
    if (!ServedByThisThread()) {
        return;
    }
    StopPumpingGdkEvents();
    /* The Tk connections stay this thread's.  Everything kept for them goes
     * now, as if they had closed; their later flushes and their closing,
     * which may come after another thread took GTK over, must touch neither
     * GDK's connection nor these records. */
    for (const WatchedDisplay &w : watchedDisplays) {
        for (LumoVex_DisplayClosedProc *proc : closedProcs) {
            proc(w.tkDisplay);
        }
        XSync(w.tkDisplay, False);
        XESetBeforeFlush(w.tkDisplay, w.codes->extension, IgnoreTkFlush);
        XESetCloseDisplay(w.tkDisplay, w.codes->extension, IgnoreTkClose);
    }
    watchedDisplays.clear();
    ownRanges.erase(std::remove_if(ownRanges.begin(), ownRanges.end(),
                                   [](const OwnRange &r) { return r.display != gdkXDisplay; }),
                    ownRanges.end());
    /* Errors for what this thread sent on GDK's connection arrive here,
     * while it still knows them for its own. */
    if (gdkXDisplay) {
        XSync(gdkXDisplay, False);
        DrainGdkEvents();
    }
    servingThread.store(nullptr, std::memory_order_relaxed);
}
