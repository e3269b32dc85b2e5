/*
 * lumoVex_WithoutGtk.h --
 *   The theme once GDK's connection is lost.  GTK+ 2 cannot open its
 *   display again, so from then on nothing of GTK can paint; the theme's
 *   elements are handed over to the same-named elements of its parent
 *   theme, which Tk paints with the colours the styles hold.
 */
#ifndef LUMOVEX_WITHOUTGTK_H
#define LUMOVEX_WITHOUTGTK_H

#include "lumoVex_Gtk2.h"
#include "../lumoVex_Seam.h"  /* LUMOVEX_PARENT_THEME */

/* Notes the elements just registered in `theme` (the interpreter's
 * "lumovex") as those GTK paints.  When GDK's connection is lost, or is
 * lost already, they are handed over when the interpreter is next idle. */
void LumoVex_NoteGtkElements(Tcl_Interp *interp, Ttk_Theme theme);

/* An element was asked to draw without GTK: has the interpreter's GTK
 * elements handed over when it is next idle (once). */
void LumoVex_DrawWithoutGtk(Tcl_Interp *interp);

#endif
