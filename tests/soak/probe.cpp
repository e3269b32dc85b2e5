/*
 * probe.cpp -- the "lumovexprobe" extension: what the soak and the hostile
 * suites watch while the package draws.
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
 *       Pixmaps the package's drawing frame has made (one per element
 *       draw): counted by interposers of gdk_pixmap_new and of
 *       gdk_pixmap_foreign_new_for_screen (which wraps the pixmaps the
 *       package makes itself) that are active only when this library is in
 *       LD_PRELOAD; -1 otherwise.
 *   lumovexprobe::rss
 *       The process's resident set in kB (VmRSS).
 */
#include "gtk2/lumoVex_Gtk2.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

/* ---------------------------------------------------------------------
 * Draw counting.
 * --------------------------------------------------------------------- */

static unsigned long long packageDraws = 0;

typedef GdkPixmap *(PixmapNew)(GdkDrawable *, gint, gint, gint);
typedef GdkPixmap *(PixmapForeignNew)(GdkScreen *, GdkNativeWindow, gint, gint, gint);

/* Whether an address lies in the package's library. */
static bool FromPackage(void *address) {
    Dl_info info;
    if (address == NULL || dladdr(address, &info) == 0 || info.dli_fname == NULL) {
        return false;
    }
    /* Tcl 9's build of the package is libtcl9lumovexVERSION.so. */
    return strstr(info.dli_fname, "liblumovex") != NULL ||
           strstr(info.dli_fname, "libtcl9lumovex") != NULL;
}

/* GDK is not in the global scope when it came with a library loaded locally
 * (as Tcl loads extensions): the loaded GDK itself is asked. */
static void *RealGdkFunction(const char *name) {
    void *gdk = dlopen("libgdk-x11-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void *f = gdk ? dlsym(gdk, name) : dlsym(RTLD_NEXT, name);
    if (f == NULL) {
        abort();
    }
    return f;
}

extern "C" __attribute__((visibility("default"))) GdkPixmap *
gdk_pixmap_new(GdkDrawable *drawable, gint width, gint height, gint depth) {
    static PixmapNew *real = (PixmapNew *)RealGdkFunction("gdk_pixmap_new");
    if (FromPackage(__builtin_return_address(0))) {
        packageDraws++;
    }
    return real(drawable, width, height, depth);
}

extern "C" __attribute__((visibility("default"))) GdkPixmap *
gdk_pixmap_foreign_new_for_screen(GdkScreen *screen, GdkNativeWindow anid, gint width,
                                  gint height, gint depth) {
    static PixmapForeignNew *real =
        (PixmapForeignNew *)RealGdkFunction("gdk_pixmap_foreign_new_for_screen");
    if (FromPackage(__builtin_return_address(0))) {
        packageDraws++;
    }
    return real(screen, anid, width, height, depth);
}

static bool Interposing(void) {
    return dlsym(RTLD_DEFAULT, "gdk_pixmap_new") == (void *)&gdk_pixmap_new;
}

/* ---------------------------------------------------------------------
 * X errors.
 * --------------------------------------------------------------------- */

static XErrorHandler previousHandler = NULL;
static bool watchingErrors = false;
static unsigned long long xErrors = 0, packageXErrors = 0;
static std::vector<std::string> xErrorList;
static Display *tkXDisplay = NULL, *gdkXDisplay = NULL;
static int syncMajor = -1;

/*
 * Whether an error can come from the package's drawing: anything on GDK's
 * connection (GTK paints there), and on Tk's the requests of the copy
 * (CopyArea, PutImage, SYNC, the FreePixmap of a copied pixmap) and of
 * the Tk GC it takes.  GetImage is not among them: the copy reads pixels
 * on GDK's connection only, while Tk 9's photo images read Tk's windows
 * back to blend their alpha and absorb the BadMatch of an unmapped one.  Other errors on Tk's connection are Tk's own business (its window
 * manager code absorbs BadWindow from QueryTree on windows that are gone).
 */
static bool PackageConcern(Display *display, int request) {
    if (display == gdkXDisplay) {
        return true;
    }
    switch (request) {
    case 54: /* FreePixmap */
    case 55: /* CreateGC */
    case 56: /* ChangeGC */
    case 60: /* FreeGC */
    case 62: /* CopyArea */
    case 72: /* PutImage */
        return true;
    default:
        return request == syncMajor;
    }
}

static int ProbeErrorHandler(Display *display, XErrorEvent *event) {
    xErrors++;
    bool concern = PackageConcern(display, event->request_code);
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

/* GDK's Xlib connection, if GDK is loaded and open. */
static Display *GdkXDisplay(void) {
    void *gdk = dlopen("libgdk-x11-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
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

/* ---------------------------------------------------------------------
 * GLib log.
 * --------------------------------------------------------------------- */

static unsigned long long criticals = 0, warnings = 0;
static std::vector<std::string> logList;

static void ProbeLogHandler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                            gpointer) {
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        criticals++;
    } else if (level & G_LOG_LEVEL_WARNING) {
        warnings++;
    }
    if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR | G_LOG_LEVEL_WARNING)) &&
        logList.size() < 32) {
        logList.push_back(std::string(domain ? domain : "?") + ": " + message);
    }
    g_log_default_handler(domain, level, message, NULL);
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
        int event, error;
        if (tkXDisplay && !XQueryExtension(tkXDisplay, "SYNC", &syncMajor, &event, &error)) {
            syncMajor = -1;
        }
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
        g_log_set_default_handler(ProbeLogHandler, NULL);
        criticals = warnings = 0;
        logList.clear();
        return TCL_OK;
    }
    if (strcmp(what, "count") == 0) {
        Tcl_Obj *pair = Tcl_NewListObj(0, NULL);
        Tcl_ListObjAppendElement(NULL, pair, Tcl_NewWideIntObj((Tcl_WideInt)criticals));
        Tcl_ListObjAppendElement(NULL, pair, Tcl_NewWideIntObj((Tcl_WideInt)warnings));
        Tcl_SetObjResult(interp, pair);
        return TCL_OK;
    }
    if (strcmp(what, "list") == 0) {
        Tcl_SetObjResult(interp, StringList(logList));
        return TCL_OK;
    }
    return Usage(interp, objv);
}

static int DrawsCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_SetObjResult(interp,
                     Tcl_NewWideIntObj(Interposing() ? (Tcl_WideInt)packageDraws : -1));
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
    Tcl_CreateObjCommand(interp, "lumovexprobe::rss", RssCmd, NULL, NULL);
    return Tcl_PkgProvide(interp, "lumovexprobe", "0.1");
}
