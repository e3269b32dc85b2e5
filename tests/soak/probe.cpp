/*
 * probe.cpp -- the "lumovexprobe" extension: what the soak and the hostile
 * suites watch while the package draws.  It links Tcl/Tk's stubs, Xlib and
 * GLib and no GTK, so the same library joins a process of either back end
 * (GTK 2 and GTK 3 cannot share one).
 *
 *   lumovexprobe::xerrors start|count|all|list
 *       Chains an Xlib error handler in front of whatever handler is in
 *       place (after the package has loaded: the package's own router),
 *       so that every X error on any connection is seen, including those
 *       the package absorbs for its own requests.  "count" gives how many
 *       since start could come from the package's drawing (see
 *       PackageConcern), "all" how many there were at all, "list" one
 *       "connection/display/request-code/error-code" word per error (the
 *       first 32).
 *   lumovexprobe::glog start|count|list
 *       Counts GLib log messages of every domain by level: "count" gives
 *       {criticals warnings}, "list" the first 32 texts.  Messages still
 *       reach stderr.
 *   lumovexprobe::draws
 *       The element pictures the package has painted (paints.cpp): under
 *       GTK 2 the pixmaps its drawing frame made, under GTK 3 the cairo
 *       Xlib surfaces it opened; -1 when this library is not in
 *       LD_PRELOAD.  Pictures copied from the look cache are not paints:
 *       the package counts those itself (priv::lookCounts).
 *   lumovexprobe::gdk
 *       Which GDK the process holds: 2, 3, or 0.
 *   lumovexprobe::provoke xerror|critical|structured
 *       Makes what the watches count, so that a run can see them count it:
 *       a BadPixmap of FreePixmap on Tk's connection (absorbed by a Tk
 *       error handler), an unstructured g_log critical (as GTK 2 and GLib
 *       log), and a structured one (as GTK 3 logs).
 *   lumovexprobe::rss
 *       The process's resident set in kB (VmRSS).
 */
#include "probe.h"

#include <X11/Xlib.h>
#include <glib.h>
#include <tk.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <vector>

/* ---------------------------------------------------------------------
 * X errors.
 * --------------------------------------------------------------------- */

static XErrorHandler previousHandler = NULL;
static bool watchingErrors = false;
static unsigned long long xErrors = 0, packageXErrors = 0;
static std::vector<std::string> xErrorList;
static Display *tkXDisplay = NULL, *gdkXDisplay = NULL;
static int syncMajor = -1, renderMajor = -1, renderFirstError = -1, shmMajor = -1;

/*
 * Whether an error can come from the package's drawing: anything on GDK's
 * connection (GTK 2 paints there; GTK 3 reads its settings there), and on
 * Tk's the requests of the drawing done there: GTK 2's copy (CopyArea,
 * PutImage, SYNC, the FreePixmap of a copied pixmap, the Tk GC it takes)
 * and cairo's over Tk's drawable (GTK 3's paints, either back end's text):
 * RENDER (but see NOTE-xft), MIT-SHM and the pixmaps cairo makes for
 * itself.  GetImage is not among them: Tk 9's photo images read Tk's
 * windows back to blend their alpha and absorb the BadMatch of an unmapped
 * one.  Other errors on Tk's connection are Tk's own business (its window
 * manager code absorbs BadWindow from QueryTree on windows that are gone).
 */

/*
 * NOTE-xft: the server frees a window's RENDER pictures with the window,
 * and Tk's Xft text frees the picture it drew a destroyed window's text
 * through afterwards: a FreePicture that fails with BadPicture, which Tk
 * absorbs (Tk's widget demonstration makes it twice).  The package's cairo
 * surfaces live within one draw onto Ttk's buffer, so such an error is not
 * theirs.
 */
static bool TkXftLeftover(const XErrorEvent *event) {
    const int renderFreePicture = 7, renderBadPicture = 1;
    return event->request_code == renderMajor && event->minor_code == renderFreePicture &&
           renderFirstError >= 0 && event->error_code == renderFirstError + renderBadPicture;
}

static bool PackageConcern(Display *display, const XErrorEvent *event) {
    if (display == gdkXDisplay) {
        return true;
    }
    if (TkXftLeftover(event)) {
        return false;
    }
    int request = event->request_code;
    switch (request) {
    case 53: /* CreatePixmap */
    case 54: /* FreePixmap */
    case 55: /* CreateGC */
    case 56: /* ChangeGC */
    case 60: /* FreeGC */
    case 62: /* CopyArea */
    case 72: /* PutImage */
        return true;
    default:
        return request == syncMajor || request == renderMajor || request == shmMajor;
    }
}

static int ProbeErrorHandler(Display *display, XErrorEvent *event) {
    xErrors++;
    bool concern = PackageConcern(display, event);
    if (concern) {
        packageXErrors++;
    }
    if (xErrorList.size() < 32) {
        char word[160];
        snprintf(word, sizeof word, "%s/%s/%d/%d",
                 display == gdkXDisplay ? "gdk" : (display == tkXDisplay ? "tk" : "other"),
                 DisplayString(display), event->request_code, event->error_code);
        xErrorList.push_back(word);
    }
    return previousHandler ? previousHandler(display, event) : 0;
}

/* GDK's Xlib connection, if a GDK (2 or 3: both have these two
 * functions) is loaded and open. */
static Display *GdkXDisplay(void) {
    void *gdk = ProbeLoadedGdk();
    if (gdk == NULL) {
        return NULL;
    }
    typedef void *(DefaultDisplay)(void);
    typedef Display *(XDisplayOf)(void *);
    DefaultDisplay *getDefault = (DefaultDisplay *)dlsym(gdk, "gdk_display_get_default");
    XDisplayOf *xdisplay = (XDisplayOf *)dlsym(gdk, "gdk_x11_display_get_xdisplay");
    void *display = getDefault ? getDefault() : NULL;
    Display *result = display && xdisplay ? xdisplay(display) : NULL;
    dlclose(gdk);
    return result;
}

static int ExtensionMajor(Display *display, const char *name, int *firstError = NULL) {
    int major, event, error;
    if (!display || !XQueryExtension(display, name, &major, &event, &error)) {
        return -1;
    }
    if (firstError) {
        *firstError = error;
    }
    return major;
}

/* ---------------------------------------------------------------------
 * GLib log.
 *
 * GTK 3 is built with G_LOG_USE_STRUCTURED: its warnings and criticals go
 * straight to the log writer and never reach a default handler.  GTK 2's
 * and GLib's unstructured messages reach the writer too, through GLib's
 * default handler, so the writer alone sees everything once.  GLib allows
 * one writer per process: it is set at the first start and never again.
 * Messages may come from any thread.
 * --------------------------------------------------------------------- */

static std::atomic<bool> countingLog(false);
static std::atomic<unsigned long long> criticals(0), warnings(0);
static std::mutex logListLock;
static std::vector<std::string> logList;

static void RememberMessage(const GLogField *fields, gsize count) {
    std::string domain = "?", message;
    for (gsize i = 0; i < count; i++) {
        if (fields[i].length >= 0) {
            continue; /* binary field */
        }
        if (strcmp(fields[i].key, "GLIB_DOMAIN") == 0) {
            domain = (const char *)fields[i].value;
        } else if (strcmp(fields[i].key, "MESSAGE") == 0) {
            message = (const char *)fields[i].value;
        }
    }
    std::lock_guard<std::mutex> hold(logListLock);
    if (logList.size() < 32) {
        logList.push_back(domain + ": " + message);
    }
}

static GLogWriterOutput ProbeLogWriter(GLogLevelFlags level, const GLogField *fields,
                                       gsize count, gpointer data) {
    if (countingLog) {
        bool serious = (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) != 0;
        if (serious) {
            criticals++;
        } else if (level & G_LOG_LEVEL_WARNING) {
            warnings++;
        }
        if (serious || (level & G_LOG_LEVEL_WARNING)) {
            RememberMessage(fields, count);
        }
    }
    return g_log_writer_default(level, fields, count, data);
}

static void StartLog(void) {
    static bool writerSet = false;
    if (!writerSet) {
        g_log_set_writer_func(ProbeLogWriter, NULL, NULL);
        writerSet = true;
    }
    criticals = warnings = 0;
    {
        std::lock_guard<std::mutex> hold(logListLock);
        logList.clear();
    }
    countingLog = true;
}

/* ---------------------------------------------------------------------
 * Commands.
 * --------------------------------------------------------------------- */

static Tcl_Obj *StringList(const std::vector<std::string> &items) {
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    for (const std::string &item : items) {
        Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(item.c_str(), -1));
    }
    return list;
}

static int Usage(Tcl_Interp *interp, Tcl_Obj *const objv[]) {
    Tcl_WrongNumArgs(interp, 1, objv, "start|count|all|list");
    return TCL_ERROR;
}

static int XErrorsCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        return Usage(interp, objv);
    }
    const char *what = Tcl_GetString(objv[1]);
    if (strcmp(what, "start") == 0) {
        if (!watchingErrors) {
            /* XSetErrorHandler returns the handler it replaces */
            previousHandler = XSetErrorHandler(ProbeErrorHandler);
            watchingErrors = true;
        }
        Tk_Window main = Tk_MainWindow(interp);
        tkXDisplay = main ? Tk_Display(main) : NULL;
        gdkXDisplay = GdkXDisplay();
        syncMajor = ExtensionMajor(tkXDisplay, "SYNC");
        renderMajor = ExtensionMajor(tkXDisplay, "RENDER", &renderFirstError);
        shmMajor = ExtensionMajor(tkXDisplay, "MIT-SHM");
        xErrors = packageXErrors = 0;
        xErrorList.clear();
        return TCL_OK;
    }
    if (strcmp(what, "count") == 0) {
        Tcl_SetObjResult(interp, Tcl_NewWideIntObj((Tcl_WideInt)packageXErrors));
        return TCL_OK;
    }
    if (strcmp(what, "all") == 0) {
        Tcl_SetObjResult(interp, Tcl_NewWideIntObj((Tcl_WideInt)xErrors));
        return TCL_OK;
    }
    if (strcmp(what, "list") == 0) {
        Tcl_SetObjResult(interp, StringList(xErrorList));
        return TCL_OK;
    }
    return Usage(interp, objv);
}

static int GlogCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        return Usage(interp, objv);
    }
    const char *what = Tcl_GetString(objv[1]);
    if (strcmp(what, "start") == 0) {
        StartLog();
        return TCL_OK;
    }
    if (strcmp(what, "count") == 0) {
        Tcl_Obj *pair = Tcl_NewListObj(0, NULL);
        Tcl_ListObjAppendElement(NULL, pair, Tcl_NewWideIntObj((Tcl_WideInt)criticals.load()));
        Tcl_ListObjAppendElement(NULL, pair, Tcl_NewWideIntObj((Tcl_WideInt)warnings.load()));
        Tcl_SetObjResult(interp, pair);
        return TCL_OK;
    }
    if (strcmp(what, "list") == 0) {
        std::lock_guard<std::mutex> hold(logListLock);
        Tcl_SetObjResult(interp, StringList(logList));
        return TCL_OK;
    }
    return Usage(interp, objv);
}

static int DrawsCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_SetObjResult(interp, Tcl_NewWideIntObj((Tcl_WideInt)ProbePaints()));
    return TCL_OK;
}

static int GdkCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_SetObjResult(interp, Tcl_NewIntObj(ProbeGdkVersion()));
    return TCL_OK;
}

static int ProvokeCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const what[] = {"xerror", "critical", "structured", NULL};
    int index;
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "xerror|critical|structured");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], what, "what", 0, &index) != TCL_OK) {
        return TCL_ERROR;
    }
    if (index == 0) {
        Tk_Window main = Tk_MainWindow(interp);
        if (main == NULL) {
            return TCL_ERROR;
        }
        Display *display = Tk_Display(main);
        Tk_ErrorHandler absorb = Tk_CreateErrorHandler(display, -1, -1, -1, NULL, NULL);
        /* The root window's id is never a pixmap's. */
        XFreePixmap(display, (Pixmap)RootWindow(display, Tk_ScreenNumber(main)));
        XSync(display, False);
        Tk_DeleteErrorHandler(absorb);
    } else if (index == 1) {
        g_log("lumovexprobe", G_LOG_LEVEL_CRITICAL, "provoked (unstructured)");
    } else {
        g_log_structured("lumovexprobe", G_LOG_LEVEL_CRITICAL, "MESSAGE",
                         "provoked (structured)");
    }
    return TCL_OK;
}

static int RssCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    FILE *f = fopen("/proc/self/status", "r");
    long kb = -1;
    char line[256];
    while (f && fgets(line, sizeof line, f)) {
        if (sscanf(line, "VmRSS: %ld kB", &kb) == 1) {
            break;
        }
    }
    if (f) {
        fclose(f);
    }
    Tcl_SetObjResult(interp, Tcl_NewLongObj(kb));
    return TCL_OK;
}

extern "C" __attribute__((visibility("default"))) int Lumovexprobe_Init(Tcl_Interp *interp) {
    if (Tcl_InitStubs(interp, "8.6-", 0) == NULL || Tk_InitStubs(interp, "8.6-", 0) == NULL) {
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(interp, "lumovexprobe::xerrors", XErrorsCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexprobe::glog", GlogCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexprobe::draws", DrawsCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexprobe::gdk", GdkCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexprobe::rss", RssCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexprobe::provoke", ProvokeCmd, NULL, NULL);
    return Tcl_PkgProvide(interp, "lumovexprobe", "0.1");
}
