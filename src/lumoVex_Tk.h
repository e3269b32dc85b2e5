/*
 * lumoVex_Tk.h --
 *   The one place that pulls in Tcl, Tk, Ttk and GTK+ 2 in the order they
 *   need: Tk's headers first (they bring in Xlib), then GTK with its X11
 *   back end.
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

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#define LUMOVEX_EXPORT extern "C" __attribute__((visibility("default")))

#endif
