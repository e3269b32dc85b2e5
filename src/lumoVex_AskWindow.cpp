/*
 * lumoVex_AskWindow.cpp --
 *   The window's answers (see lumoVex_AskWindow.h).
 */
#include "lumoVex_AskWindow.h"

// Runs a two-word command between a save and a restore of the interpreter's state, so a failing
// command's error message is dropped with it and the caller sees only NULL.
Tcl_Obj *LumoVex_AskWindow(Tk_Window tkwin, const char *first, const char *second) {
    Tcl_Interp *interp = tkwin ? Tk_Interp(tkwin) : NULL;
    if (interp == NULL) {
        return NULL;
    }
    Tcl_Obj *command[2] = {Tcl_NewStringObj(first, -1), Tcl_NewStringObj(second, -1)};
    Tcl_IncrRefCount(command[0]);
    Tcl_IncrRefCount(command[1]);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    Tcl_Obj *result = NULL;
    if (Tcl_EvalObjv(interp, 2, command, TCL_EVAL_GLOBAL) == TCL_OK) {
        // Take the reference before the restore below, which replaces the interpreter's result and
        // could free this object.
        result = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(result);
    }
    Tcl_RestoreInterpState(interp, saved);
    Tcl_DecrRefCount(command[0]);
    Tcl_DecrRefCount(command[1]);
    return result;
}
