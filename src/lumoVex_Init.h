/*
 * lumoVex_Init.h --
 *   Package entry and counted shutdown.
 */
#ifndef LUMOVEX_INIT_H
#define LUMOVEX_INIT_H

#include "lumoVex_Tk.h"
#include "lumoVex_Seam.h"

LUMOVEX_EXPORT int Lumovex_Init(Tcl_Interp *interp);
LUMOVEX_EXPORT int LumoVex_Finish(Tcl_Interp *interp);
void LumoVex_ExitProc(ClientData clientData);

#endif
