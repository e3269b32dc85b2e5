/*
 * lumovexpixels.cpp --
 *   A test extension with no toolkit in it, for suites that run the GTK 3
 *   library (the test helper carries GTK 2, which cannot join it):
 *   lumovexpixels::pixels WINDOW X Y WIDTH HEIGHT reads a window's pixels
 *   back from the X server as #rrggbb, row by row.
 */
#include <tcl.h>
#include <tk.h>

#include <X11/Xutil.h>

#include <cstdio>

/* A channel of a true-colour pixel, scaled to 0..255. */
static unsigned Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (!(mask & 1ul)) {
        mask >>= 1;
        shift++;
    }
    return (unsigned)(((pixel >> shift) & mask) * 255 / mask);
}

static int PixelsCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int x, y, width, height;
    if (objc != 6) {
        Tcl_WrongNumArgs(interp, 1, objv, "window x y width height");
        return TCL_ERROR;
    }
    Tk_Window tkwin = Tk_NameToWindow(interp, Tcl_GetString(objv[1]), Tk_MainWindow(interp));
    if (tkwin == NULL || Tcl_GetIntFromObj(interp, objv[2], &x) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &y) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[5], &height) != TCL_OK) {
        return TCL_ERROR;
    }
    /* A rectangle outside the window, or a window that is not mapped, is
     * an X error (BadMatch) that would end the process: refuse it here. */
    if (!Tk_IsMapped(tkwin) || x < 0 || y < 0 || width <= 0 || height <= 0 ||
        x + width > Tk_Width(tkwin) || y + height > Tk_Height(tkwin)) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("%dx%d+%d+%d is not inside the mapped %dx%d window",
                                               width, height, x, y, Tk_Width(tkwin),
                                               Tk_Height(tkwin)));
        return TCL_ERROR;
    }
    Tk_MakeWindowExist(tkwin);
    XImage *image = XGetImage(Tk_Display(tkwin), Tk_WindowId(tkwin), x, y, (unsigned)width,
                              (unsigned)height, AllPlanes, ZPixmap);
    if (image == NULL) {
        Tcl_SetResult(interp, const_cast<char *>("could not read the window"), TCL_STATIC);
        return TCL_ERROR;
    }
    Visual *visual = Tk_Visual(tkwin);
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    for (int row = 0; row < height; row++) {
        for (int column = 0; column < width; column++) {
            unsigned long pixel = XGetPixel(image, column, row);
            char text[8];
            snprintf(text, sizeof text, "#%02x%02x%02x", Channel(pixel, visual->red_mask),
                     Channel(pixel, visual->green_mask), Channel(pixel, visual->blue_mask));
            Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(text, -1));
        }
    }
    XDestroyImage(image);
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

extern "C" __attribute__((visibility("default"))) int Lumovexpixels_Init(Tcl_Interp *interp) {
    if (Tcl_InitStubs(interp, "8.6-", 0) == NULL || Tk_InitStubs(interp, "8.6-", 0) == NULL) {
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(interp, "lumovexpixels::pixels", PixelsCmd, NULL, NULL);
    return Tcl_PkgProvide(interp, "lumovexpixels", "1.0");
}
