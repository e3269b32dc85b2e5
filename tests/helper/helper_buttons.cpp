/*
 * helper_buttons.cpp -- GTK references for the button-family elements.
 */
#include "helper.h"

void Helper_InitButtons(Tcl_Interp *) {
}
