/*
 * helper_init.cpp -- entry point of the test-only extension.
 */
#include "helper.h"

// Binds to the interpreter's Tcl and Tk, lets each helper group set itself up there, then provides
// the package.
extern "C" __attribute__((visibility("default"))) int Lumovextest_Init(Tcl_Interp *interp) {
    // Must come first, since later Tcl and Tk calls go through these stub tables; "8.6-" has no
    // upper bound, so 9.0 passes too.
    if (Tcl_InitStubs(interp, "8.6-", 0) == NULL || Tk_InitStubs(interp, "8.6-", 0) == NULL) {
        return TCL_ERROR;
    }
    Tcl_Eval(interp, "namespace eval lumovextest {}");
    Helper_InitCore(interp);
    Helper_InitButtons(interp);
    Helper_InitRanges(interp);
    Helper_InitDesktop(interp);
    Helper_InitServer(interp);
    Helper_InitThreads(interp);
    Helper_InitViews(interp);
    Helper_InitText(interp);
    return Tcl_PkgProvide(interp, "lumovextest", "0.1");
}
