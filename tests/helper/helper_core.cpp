/*
 * helper_core.cpp -- pixel read-back, offscreen GTK references and X error
 * probes for the tests.
 */
#include "helper.h"

#include <X11/Xatom.h>
#include <X11/extensions/XRes.h>
#include <clocale>
#include <cstring>
#include <dlfcn.h>

static unsigned Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (!((mask >> shift) & 1)) {
        shift++;
    }
    unsigned long value = (pixel & mask) >> shift;
    unsigned long max = mask >> shift;
    return (unsigned)(value * 255 / max);
}

static Tcl_Obj *ImageToList(XImage *image, int width, int height) {
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    char word[8];
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            unsigned long p = XGetPixel(image, i, j);
            snprintf(word, sizeof word, "%02x%02x%02x", Channel(p, image->red_mask),
                     Channel(p, image->green_mask), Channel(p, image->blue_mask));
            Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(word, -1));
        }
    }
    return list;
}

Tcl_Obj *Helper_ReadPixels(Display *display, Drawable drawable, int x, int y, int width,
                           int height) {
    XSync(display, False);
    XImage *image = XGetImage(display, drawable, x, y, width, height, AllPlanes, ZPixmap);
    if (image == NULL) {
        return NULL;
    }
    if (image->red_mask == 0) {
        /* Images of pixmaps carry no visual: take the screen's default one. */
        Visual *visual = DefaultVisual(display, DefaultScreen(display));
        image->red_mask = visual->red_mask;
        image->green_mask = visual->green_mask;
        image->blue_mask = visual->blue_mask;
    }
    Tcl_Obj *list = ImageToList(image, width, height);
    XDestroyImage(image);
    return list;
}

Tcl_Obj *Helper_ReadGdkPixels(GdkDrawable *drawable, int x, int y, int width, int height) {
    return Helper_ReadPixels(GDK_DRAWABLE_XDISPLAY(drawable), GDK_DRAWABLE_XID(drawable), x, y,
                             width, height);
}

Tcl_Obj *Helper_RenderOffscreen(GtkWidget *widget, int width, int height) {
    GtkWidget *window = gtk_offscreen_window_new();
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    if (widget) {
        gtk_widget_set_size_request(widget, width, height);
        gtk_container_add(GTK_CONTAINER(window), widget);
    } else {
        gtk_widget_set_size_request(window, width, height);
    }
    gtk_widget_show_all(window);
    /* Let GTK lay out and paint the window: its main loop is the helper's
     * to run, the package never runs it. */
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 100 && gtk_events_pending(); i++) {
            gtk_main_iteration_do(FALSE);
        }
        gdk_window_process_all_updates();
    }
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *pixels = pixmap ? Helper_ReadGdkPixels(pixmap, 0, 0, width, height) : NULL;
    gtk_widget_destroy(window);
    return pixels;
}

/* lumovextest::pixels window x y width height */
static int PixelsCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int x, y, w, h;
    if (objc != 6) {
        Tcl_WrongNumArgs(interp, 1, objv, "window x y width height");
        return TCL_ERROR;
    }
    Tk_Window tkwin = Tk_NameToWindow(interp, Tcl_GetString(objv[1]), Tk_MainWindow(interp));
    if (tkwin == NULL || Tcl_GetIntFromObj(interp, objv[2], &x) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &y) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &w) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[5], &h) != TCL_OK) {
        return TCL_ERROR;
    }
    Tk_MakeWindowExist(tkwin);
    Tcl_Obj *pixels = Helper_ReadPixels(Tk_Display(tkwin), Tk_WindowId(tkwin), x, y, w, h);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"could not read the window", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, pixels);
    return TCL_OK;
}

/* lumovextest::offscreen_window width height: GTK's own painting of an empty window. */
static int OffscreenWindowCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int w, h;
    if (objc != 3 || Tcl_GetIntFromObj(interp, objv[1], &w) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[2], &h) != TCL_OK) {
        Tcl_WrongNumArgs(interp, 1, objv, "width height");
        return TCL_ERROR;
    }
    Tcl_Obj *pixels = Helper_RenderOffscreen(NULL, w, h);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, pixels);
    return TCL_OK;
}

static int absorbedErrors = 0;
static int CountError(ClientData, XErrorEvent *) {
    absorbedErrors++;
    return 0;
}

/* A BadWindow request on Tk's connection.  With `absorb`, inside a Tk error
 * handler scope (as Tk's send and selection code make them); without, the
 * error goes to whatever handler Xlib has. */
static int TkXErrorCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int absorb = 1;
    if (objc == 2 && Tcl_GetBooleanFromObj(interp, objv[1], &absorb) != TCL_OK) {
        return TCL_ERROR;
    }
    Display *display = Tk_Display(Tk_MainWindow(interp));
    absorbedErrors = 0;
    Tk_ErrorHandler handler = NULL;
    if (absorb) {
        handler = Tk_CreateErrorHandler(display, -1, -1, -1, CountError, NULL);
    }
    XMapWindow(display, (Window)0x3ffffff1);
    XSync(display, False);
    if (handler) {
        Tk_DeleteErrorHandler(handler);
    }
    Tcl_SetObjResult(interp, Tcl_NewIntObj(absorbedErrors));
    return TCL_OK;
}

Display *Helper_GdkXDisplay(Tcl_Interp *interp) {
    GdkDisplay *gdisplay = gdk_display_get_default();
    if (gdisplay == NULL) {
        Tcl_SetResult(interp, (char *)"GDK has no display", TCL_STATIC);
        return NULL;
    }
    return GDK_DISPLAY_XDISPLAY(gdisplay);
}

/* The error code a BadWindow request on GDK's connection leaves in a GDK
 * error trap: GDK's own trapping must still work. */
static int GdkTrapCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    GdkDisplay *gdisplay = gdk_display_get_default();
    if (gdisplay == NULL) {
        Tcl_SetResult(interp, (char *)"no GDK display", TCL_STATIC);
        return TCL_ERROR;
    }
    gdk_error_trap_push();
    XMapWindow(GDK_DISPLAY_XDISPLAY(gdisplay), (Window)0x3ffffff1);
    gdk_flush();
    Tcl_SetObjResult(interp, Tcl_NewIntObj(gdk_error_trap_pop()));
    return TCL_OK;
}

/* Events waiting in Xlib's queue of GDK's connection; with "sync", after a
 * round trip that reads everything the server has sent so far. */
static int GdkQueueCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    GdkDisplay *gdisplay = gdk_display_get_default();
    if (gdisplay && objc == 2 && strcmp(Tcl_GetString(objv[1]), "sync") == 0) {
        XSync(GDK_DISPLAY_XDISPLAY(gdisplay), False);
    }
    int queued = gdisplay ? XQLength(GDK_DISPLAY_XDISPLAY(gdisplay)) : -1;
    Tcl_SetObjResult(interp, Tcl_NewIntObj(queued));
    return TCL_OK;
}

/* Pixmaps the server holds for the client of one connection (X-Resource;
 * any XID of the client's range names it, so a fresh one serves); -1 when
 * the server cannot tell. */
static int ClientPixmaps(Display *asking, Display *client) {
    int eventBase, errorBase, types = 0;
    XResType *list = NULL;
    if (!XResQueryExtension(asking, &eventBase, &errorBase) ||
        XResQueryClientResources(asking, XAllocID(client), &types,
                                 &list) == 0) {
        return -1;
    }
    Atom pixmap = XInternAtom(asking, "PIXMAP", False);
    int count = 0;
    for (int i = 0; i < types; i++) {
        if (list[i].resource_type == pixmap) {
            count = (int)list[i].count;
        }
    }
    XFree(list);
    return count;
}

/* {gdk tk}: the pixmaps the server holds for GDK's and for Tk's client. */
static int ServerPixmapsCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Display *tk = Tk_Display(Tk_MainWindow(interp));
    Display *gdk = Helper_GdkXDisplay(interp);
    if (gdk == NULL) {
        return TCL_ERROR;
    }
    XSync(gdk, False);
    XSync(tk, False);
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(interp, result, Tcl_NewIntObj(ClientPixmaps(tk, gdk)));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewIntObj(ClientPixmaps(tk, tk)));
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* Another client (its own connection) stirs the root window n times. */
static int ChurnRootCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int n;
    if (objc != 2 || Tcl_GetIntFromObj(interp, objv[1], &n) != TCL_OK) {
        Tcl_WrongNumArgs(interp, 1, objv, "count");
        return TCL_ERROR;
    }
    Display *other = XOpenDisplay(DisplayString(Tk_Display(Tk_MainWindow(interp))));
    if (other == NULL) {
        Tcl_SetResult(interp, (char *)"cannot open a second connection", TCL_STATIC);
        return TCL_ERROR;
    }
    /* Both what desktops do on every focus change (a root property) and
     * what an XSETTINGS manager does when it announces itself (a client
     * message to every client watching the root's structure, GDK included). */
    Window root = DefaultRootWindow(other);
    Atom atom = XInternAtom(other, "_LUMOVEX_TEST_CHURN", False);
    for (int i = 0; i < n; i++) {
        XChangeProperty(other, root, atom, XA_INTEGER, 32, PropModeReplace,
                        (unsigned char *)&i, 1);
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = root;
        event.xclient.message_type = atom;
        event.xclient.format = 32;
        event.xclient.data.l[0] = i;
        XSendEvent(other, root, False, StructureNotifyMask, &event);
    }
    XSync(other, False);
    XCloseDisplay(other);
    return TCL_OK;
}

/* lumovextest::finish library: calls the package's exported LumoVex_Finish. */
static int FinishCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "library");
        return TCL_ERROR;
    }
    void *lib = dlopen(Tcl_GetString(objv[1]), RTLD_NOW | RTLD_NOLOAD);
    if (lib == NULL) {
        Tcl_SetResult(interp, (char *)"library not loaded", TCL_STATIC);
        return TCL_ERROR;
    }
    typedef int (FinishProc)(Tcl_Interp *);
    FinishProc *finish = (FinishProc *)dlsym(lib, "LumoVex_Finish");
    int code = finish ? finish(interp) : TCL_ERROR;
    dlclose(lib);
    Tcl_SetObjResult(interp, Tcl_NewIntObj(code));
    return TCL_OK;
}

/* lumovextest::locale: the process's LC_NUMERIC and LC_CTYPE as the C library has them. */
static int LocaleCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(setlocale(LC_NUMERIC, NULL), -1));
    Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(setlocale(LC_CTYPE, NULL), -1));
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

/* lumovextest::call_init library: runs Lumovex_Init on this interpreter. */
static int CallInitCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "library");
        return TCL_ERROR;
    }
    void *lib = dlopen(Tcl_GetString(objv[1]), RTLD_NOW | RTLD_NOLOAD);
    /* Tcl 9 renamed Tcl_PackageInitProc; the signature is the same. */
    typedef int InitProc(Tcl_Interp *);
    InitProc *init = lib ? (InitProc *)dlsym(lib, "Lumovex_Init") : NULL;
    if (init == NULL) {
        Tcl_SetResult(interp, (char *)"library not loaded", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    int code = init(interp);
    dlclose(lib);
    return code;
}

/* The exported dynamic symbols of a library file, to check its visibility. */
static int ExportsCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "library symbol");
        return TCL_ERROR;
    }
    void *lib = dlopen(Tcl_GetString(objv[1]), RTLD_NOW | RTLD_NOLOAD);
    if (lib == NULL) {
        lib = dlopen(Tcl_GetString(objv[1]), RTLD_LAZY | RTLD_LOCAL);
    }
    int found = lib && dlsym(lib, Tcl_GetString(objv[2])) != NULL;
    if (lib) {
        dlclose(lib);
    }
    Tcl_SetObjResult(interp, Tcl_NewBooleanObj(found));
    return TCL_OK;
}

void Helper_InitCore(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::pixels", PixelsCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::offscreen_window", OffscreenWindowCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::tk_xerror", TkXErrorCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gdk_trap", GdkTrapCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gdk_queue", GdkQueueCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::churn_root", ChurnRootCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::server_pixmaps", ServerPixmapsCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::finish", FinishCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::exports", ExportsCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::call_init", CallInitCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::locale", LocaleCmd, NULL, NULL);
}
