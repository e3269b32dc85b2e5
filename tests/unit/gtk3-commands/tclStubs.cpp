/* The command library calls Tcl through the stubs table; the test's own
 * interpreter comes from the real libtcl, whose table this fills in. */
#define USE_TCL_STUBS
#include <tcl.h>

bool InitTclStubs(Tcl_Interp *interp) {
    return Tcl_InitStubs(interp, "8.6-", 0) != NULL;
}
