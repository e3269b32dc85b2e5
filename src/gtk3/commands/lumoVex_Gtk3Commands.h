/*
 * lumoVex_Gtk3Commands.h --
 *   The ttk::theme::lumovex query commands answered from GTK 3: the same
 *   names, arguments, result formats and error codes as the GTK 2 library's.
 */
#ifndef LUMOVEX_GTK3_COMMANDS_H
#define LUMOVEX_GTK3_COMMANDS_H

#include <tcl.h>

/*
 * Creates the commands in `interp`, whose stubs table the caller has
 * initialised.  GTK 3 must have been initialised (gtk_init_check) before a
 * command that reads it runs; without a display the commands answer as the
 * GTK 2 ones do when GTK is unavailable.  The hidden widgets and CSS
 * provider the commands make are freed when the interpreter is deleted.
 */
int LumoVex_Gtk3CreateCommands(Tcl_Interp *interp);

#endif
