/*
 * lumoVex_Gtk3Internal.h --
 *   What the modules of the GTK 3 command set share: error helpers with the
 *   package's LUMOVEX error codes, and the per-interpreter hidden widgets.
 */
#ifndef LUMOVEX_GTK3_INTERNAL_H
#define LUMOVEX_GTK3_INTERNAL_H

#include <gtk/gtk.h>
#include <tcl.h>

#include "glib/lumoVex_CommandValues.h"

#ifndef TCL_SIZE_MAX
/* Tcl 9 counts list elements and string bytes in Tcl_Size; Tcl 8.6 in int. */
typedef int Tcl_Size;
#endif

/* The widgets property commands read, made on first demand, one set per
 * interpreter (its assoc data), destroyed with it. */
struct LumoVex_Gtk3Widgets {
    GtkWidget *hscrollbar;
    GtkWidget *vscrollbar;
    GtkWidget *notebook;
    GtkWidget *treeview;
    GtkCssProvider *cssProvider;  /* setStyle -css, at APPLICATION priority */
};

/* Errors, every one with an -errorcode starting LUMOVEX. */
int LumoVex_Gtk3WrongArgs(Tcl_Interp *interp, Tcl_Obj *const objv[], const char *message);
int LumoVex_Gtk3Keyword(Tcl_Interp *interp, Tcl_Obj *word, const char *const *table,
                        const char *what, const char *detail, int *index);
int LumoVex_Gtk3Unavailable(Tcl_Interp *interp);

/* Whether GTK 3 has a display to answer for. */
bool LumoVex_Gtk3Ready(void);

/* Command procedures, by module. */
Tcl_ObjCmdProc LumoVex_Gtk3SettingsProperty, LumoVex_Gtk3WidgetProperty,
    LumoVex_Gtk3WidgetStyleProperty;                        /* lumoVex_Gtk3Properties.cpp */
Tcl_ObjCmdProc LumoVex_Gtk3ThemeColour, LumoVex_Gtk3ColourKeys, LumoVex_Gtk3TextEmbossed,
    LumoVex_Gtk3FrameThickness, LumoVex_Gtk3BgImageColour,
    LumoVex_Gtk3ViewLook;                                   /* lumoVex_Gtk3Colours.cpp */

#endif
