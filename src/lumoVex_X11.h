/*
 * lumoVex_X11.h --
 *   The X11 layer under the GTK bridge.  GDK and Tk each hold their own
 *   connection to the X server; this module orders requests between the
 *   two, keeps Xlib's process-wide error handler fair to both libraries
 *   and drains GDK's event queue from Tcl's event loop.
 */
#ifndef LUMOVEX_X11_H
#define LUMOVEX_X11_H

#include "lumoVex_Tk.h"

/* Called just before GTK opens its display: makes sure Tk's own error
 * handler is installed, so it can be told apart from GTK's afterwards. */
void LumoVex_X11BeforeGtkInit(Display *tkDisplay);

/* Called after GTK opened its display: routes X errors per connection and
 * starts servicing GDK's event queue from Tcl's event loop. */
void LumoVex_X11AfterGtkInit(void);

/* GTK has become this thread's: GDK's event queue is serviced from its
 * event loop (once GTK is up; a second call does nothing). */
void LumoVex_X11ServeThisThread(void);

/* This thread lets GTK go: it stops servicing GDK's queue and forgets its
 * Tk connections, so that nothing it does later touches GDK's connection. */
void LumoVex_X11LeaveThisThread(void);

/* A pixmap of gdkWindow's depth for one draw that will be copied onto
 * tkwin's drawables; null when the server refused it.  Released with
 * LumoVex_X11ReleasePixmap, not g_object_unref. */
GdkPixmap *LumoVex_X11NewPixmap(GdkWindow *gdkWindow, Tk_Window tkwin, int width, int height);

/* Copies a rectangle of a GDK pixmap onto a Tk drawable, ordered so that the
 * copy reads fully painted pixels and the pixmap outlives the copy. */
void LumoVex_X11CopyArea(GdkDrawable *pixmap, Drawable drawable, Tk_Window tkwin, GC tkGC,
                         int srcX, int srcY, int width, int height, int dstX, int dstY);

/* GDK is to paint again into a pixmap already copied: its paint waits
 * until the server has made those copies. */
void LumoVex_X11BeforeRepaint(GdkPixmap *pixmap);

/* The GC copies onto tkwin's drawables go through, kept for the life of
 * the display; null when Tk has none to give. */
GC LumoVex_X11CopyGC(Tk_Window tkwin);

/* Releases a pixmap once every copy that reads it has been processed. */
void LumoVex_X11ReleasePixmap(GdkPixmap *pixmap);

/* Setting LUMOVEX_NO_FENCES in the environment before loading makes every
 * copy take the round-trip path, for servers whose SYNC extension
 * misbehaves. */

#endif
