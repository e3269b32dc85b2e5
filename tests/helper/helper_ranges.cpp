/*
 * helper_ranges.cpp -- GTK references for the range and container elements.
 */
#include "helper.h"

void Helper_InitRanges(Tcl_Interp *) {
}
