/*
 * lumoVex_Init.h --
 *   Package entry, counted shutdown and the procedures of the
 *   ttk::theme::lumovex commands.
 */
#ifndef LUMOVEX_INIT_H
#define LUMOVEX_INIT_H

#include "gtk2/lumoVex_GtkApp.h"

LUMOVEX_EXPORT int Lumovex_Init(Tcl_Interp *interp);
LUMOVEX_EXPORT int LumoVex_Finish(Tcl_Interp *interp);
void LumoVex_ExitProc(ClientData clientData);

Tcl_ObjCmdProc Lumovex_GtkEnum;
Tcl_ObjCmdProc Lumovex_SettingsProperty;
Tcl_ObjCmdProc Lumovex_WidgetStyleProperty;
Tcl_ObjCmdProc Lumovex_WidgetProperty;
Tcl_ObjCmdProc Lumovex_ThemeName;
Tcl_ObjCmdProc Lumovex_GtkDirectory;
Tcl_ObjCmdProc Lumovex_SetStyle;
Tcl_ObjCmdProc Lumovex_gtk_method;
Tcl_ObjCmdProc Lumovex_ThemeColour;
Tcl_ObjCmdProc Lumovex_ColourKeys;
Tcl_ObjCmdProc Lumovex_TextEmbossed;
Tcl_ObjCmdProc Lumovex_FrameThickness;
Tcl_ObjCmdProc Lumovex_InitialiseLibrary;

#endif
