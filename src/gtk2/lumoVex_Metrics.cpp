/*
 * lumoVex_Metrics.cpp --
 *   Clamped theme metrics and the window's answers (see lumoVex_Metrics.h).
 */
#include "lumoVex_Metrics.h"

int LumoVex_Metric(int value) {
    return value < 0 ? 0 : (value > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : value);
}

Ttk_Padding LumoVex_MetricPadding(int left, int top, int right, int bottom) {
    return Ttk_MakePadding((short)LumoVex_Metric(left), (short)LumoVex_Metric(top),
                           (short)LumoVex_Metric(right), (short)LumoVex_Metric(bottom));
}

Ttk_Padding LumoVex_UniformMetricPadding(int pad) {
    return LumoVex_MetricPadding(pad, pad, pad, pad);
}

Ttk_Padding LumoVex_ThicknessPadding(const GtkStyle *style) {
    return LumoVex_MetricPadding(style->xthickness, style->ythickness, style->xthickness,
                                 style->ythickness);
}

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
        result = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(result);
    }
    Tcl_RestoreInterpState(interp, saved);
    Tcl_DecrRefCount(command[0]);
    Tcl_DecrRefCount(command[1]);
    return result;
}
