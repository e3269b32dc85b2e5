/*
 * helper_connections.cpp -- the test helper's commands that break X
 * connections on purpose.
 */
#include "helper.h"

/* Has the server close GDK's connection, as xkill does to a client: a
 * resource GDK's connection made names it.  Tk's connection asks and waits
 * for the server to have done it. */
static int KillGdkClientCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    GdkDisplay *gdisplay = gdk_display_get_default();
    if (gdisplay == NULL) {
        Tcl_SetResult(interp, (char *)"GDK has no display", TCL_STATIC);
        return TCL_ERROR;
    }
    Display *gdk = GDK_DISPLAY_XDISPLAY(gdisplay);
    Display *tk = Tk_Display(Tk_MainWindow(interp));
    Pixmap resource = XCreatePixmap(gdk, DefaultRootWindow(gdk), 1, 1, 1);
    XSync(gdk, False);
    XKillClient(tk, resource);
    XSync(tk, False);
    return TCL_OK;
}

void Helper_InitConnections(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::kill_gdk_client", KillGdkClientCmd, NULL, NULL);
}
