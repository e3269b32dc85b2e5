/*
 * helper.h -- the test-only extension "lumovextest".
 *   Reads pixels back from Tk windows and GDK drawables, paints reference
 *   pictures with GTK directly, and provokes X errors.  Each source file of
 *   the helper registers its commands from one function declared here.
 */
#ifndef LUMOVEX_TEST_HELPER_H
#define LUMOVEX_TEST_HELPER_H

#include "gtk2/lumoVex_Gtk2.h"

/* Pixels of a drawable rectangle as a Tcl list of "rrggbb" words, read over
 * `display` after an XSync. */
Tcl_Obj *Helper_ReadPixels(Display *display, Drawable drawable, int x, int y, int width,
                           int height);

/* Pixels of a GDK drawable (pixmap) rectangle, read over GDK's connection. */
Tcl_Obj *Helper_ReadGdkPixels(GdkDrawable *drawable, int x, int y, int width, int height);

/*
 * Renders `widget` (already configured) in a GtkOffscreenWindow of the given
 * size and returns its pixels; the window and widget are destroyed after.
 * With a null widget the bare window is rendered.
 */
Tcl_Obj *Helper_RenderOffscreen(GtkWidget *widget, int width, int height);

/* Command registration of each helper source. */
/* GDK's X connection, or NULL with "GDK has no display" in the result. */
Display *Helper_GdkXDisplay(Tcl_Interp *interp);

void Helper_InitCore(Tcl_Interp *interp);
void Helper_InitButtons(Tcl_Interp *interp);
void Helper_InitRanges(Tcl_Interp *interp);
void Helper_InitDesktop(Tcl_Interp *interp);
void Helper_InitServer(Tcl_Interp *interp);
void Helper_InitThreads(Tcl_Interp *interp);
void Helper_InitViews(Tcl_Interp *interp);
void Helper_InitText(Tcl_Interp *interp);

#endif
