/*
 * lumoVex_Tk.h --
 *   The one place that pulls in Tcl, Tk and Ttk, for the element layer
 *   and the back ends alike; no toolkit (gtk2/lumoVex_Gtk2.h adds GTK+ 2
 *   after these, which must come first: they bring in Xlib).
 */
#ifndef LUMOVEX_TK_H
#define LUMOVEX_TK_H

#include <tcl.h>
#include <tk.h>
#include <ttkTheme.h>

/* Tcl 9 counts list elements and string bytes in Tcl_Size; Tcl 8.6 in int. */
#ifndef TCL_SIZE_MAX
typedef int Tcl_Size;
#endif

#define LUMOVEX_EXPORT extern "C" __attribute__((visibility("default")))

#endif
