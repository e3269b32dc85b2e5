/*
 * lumoVex_Gtk2.h --
 *   Tcl, Tk and Ttk, then GTK+ 2 with its X11 back end, in the order they
 *   need: Tk's headers bring in Xlib, which gdkx.h expects before it.
 *   Included below the toolkit seam only.
 */
#ifndef LUMOVEX_GTK2_H
#define LUMOVEX_GTK2_H

#include "lumoVex_Tk.h"

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#endif
