/*
 * helper_desktop.cpp -- what a run of desktop changes may not leave behind.
 *
 *   lumovextest::server_resources
 *       {gdk {TYPE COUNT ...} tk {TYPE COUNT ...}}: every kind of resource
 *       the X server holds for GDK's and for Tk's client (X-Resource), by
 *       the atom name of its type.
 */
#include "helper.h"

#include <X11/extensions/XRes.h>

/* The client is named by an XID of its range: a fresh one serves. */
static Tcl_Obj *ClientResources(Display *asking, Display *client) {
    int eventBase, errorBase, types = 0;
    XResType *list = NULL;
    Tcl_Obj *counts = Tcl_NewListObj(0, NULL);
    if (!XResQueryExtension(asking, &eventBase, &errorBase) ||
        XResQueryClientResources(asking, XAllocID(client), &types, &list) == 0) {
        return counts;
    }
    for (int i = 0; i < types; i++) {
        char *name = XGetAtomName(asking, list[i].resource_type);
        Tcl_ListObjAppendElement(NULL, counts, Tcl_NewStringObj(name ? name : "?", -1));
        Tcl_ListObjAppendElement(NULL, counts, Tcl_NewIntObj((int)list[i].count));
        if (name) {
            XFree(name);
        }
    }
    XFree(list);
    return counts;
}

static int ServerResourcesCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Display *gdk = Helper_GdkXDisplay(interp);
    if (gdk == NULL) {
        return TCL_ERROR;
    }
    Display *tk = Tk_Display(Tk_MainWindow(interp));
    XSync(gdk, False);
    XSync(tk, False);
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewStringObj("gdk", -1));
    Tcl_ListObjAppendElement(NULL, result, ClientResources(tk, gdk));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewStringObj("tk", -1));
    Tcl_ListObjAppendElement(NULL, result, ClientResources(tk, tk));
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

void Helper_InitDesktop(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::server_resources", ServerResourcesCmd, NULL,
                         NULL);
}
