/*
 * helper_server.cpp -- the test helper's commands about the X server's
 * side of the package: what it holds for GDK's client, and breaking that
 * client's connection on purpose.
 */
#include "helper.h"

#include <X11/extensions/XRes.h>

/* Has the server close GDK's connection, as xkill does to a client: a
 * resource GDK's connection made names it.  Tk's connection asks and waits
 * for the server to have done it. */
static int KillGdkClientCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Display *gdk = Helper_GdkXDisplay(interp);
    if (gdk == NULL) {
        return TCL_ERROR;
    }
    Display *tk = Tk_Display(Tk_MainWindow(interp));
    Pixmap resource = XCreatePixmap(gdk, DefaultRootWindow(gdk), 1, 1, 1);
    XSync(gdk, False);
    XKillClient(tk, resource);
    XSync(tk, False);
    return TCL_OK;
}

/* Bytes of pixmap memory the server holds for GDK's client (X-Resource),
 * after both connections are synced; -1 when the server cannot tell. */
static int GdkPixmapBytesCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Display *gdk = Helper_GdkXDisplay(interp);
    if (gdk == NULL) {
        return TCL_ERROR;
    }
    Display *tk = Tk_Display(Tk_MainWindow(interp));
    XSync(gdk, False);
    XSync(tk, False);
    int eventBase, errorBase;
    unsigned long bytes = 0;
    Pixmap resource = XCreatePixmap(gdk, DefaultRootWindow(gdk), 1, 1, 1);
    XSync(gdk, False);
    if (!XResQueryExtension(tk, &eventBase, &errorBase) ||
        !XResQueryClientPixmapBytes(tk, resource, &bytes)) {
        XFreePixmap(gdk, resource);
        Tcl_SetObjResult(interp, Tcl_NewIntObj(-1));
        return TCL_OK;
    }
    XFreePixmap(gdk, resource);
    XSync(gdk, False);
    Tcl_SetObjResult(interp, Tcl_NewWideIntObj((Tcl_WideInt)bytes));
    return TCL_OK;
}

void Helper_InitServer(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::gdk_pixmap_bytes", GdkPixmapBytesCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::kill_gdk_client", KillGdkClientCmd, NULL, NULL);
}
