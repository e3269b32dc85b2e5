/*
 * lumoVex_Gtk2Commands.h --
 *   The procedures of the GTK 2 back end's ttk::theme::lumovex commands.
 */
#ifndef LUMOVEX_GTK2COMMANDS_H
#define LUMOVEX_GTK2COMMANDS_H

#include "lumoVex_GtkApp.h"

/* Declares each command procedure through Tcl's function typedef, so a definition must take client
   data, interpreter, argument count and argument objects, and return a completion code such as
   TCL_OK or TCL_ERROR. */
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

#endif
