/*
 * lumoVex_X11.h --
 *   The connections under the GTK bridge.  GDK and Tk each hold their own
 *   connection to the X server; this module starts GTK with Xlib's
 *   process-wide error handlers kept fair to both libraries, routes X
 *   errors to the library that owns the connection, drains GDK's event
 *   queue from Tcl's event loop and watches Tk's connections close.  The
 *   copy ordering (lumoVex_X11Copy) builds on it; nothing here knows of it.
 */
#ifndef LUMOVEX_X11_H
#define LUMOVEX_X11_H

#include "lumoVex_Gtk2.h"

/*
 * Runs gtk_init_check(argc, argv) so that GTK opens its display beside Tk's
 * with the error handlers bracketed: afterwards each X error goes to the
 * handler of the library that owns its connection, and losing GDK's
 * connection alone no longer ends the process (see LumoVex_X11GdkLost).
 * When GTK fails to start, Xlib's handlers are left as they were.  Returns
 * gtk_init_check's result.
 */
int LumoVex_X11StartGtk(Display *tkDisplay, int *argc, char ***argv);

/*
 * GTK+ 2 opens one display, on the screen of the Tk that started it, and
 * paints pixmaps of that screen's depth; it cannot open another.  Returns
 * TCL_OK when `tkwin`'s screen takes those pixels as they are (or GTK is
 * not up yet, and will open tkwin's own display); otherwise leaves an
 * error with the code {LUMOVEX DEPTH} in `interp`'s result.
 */
int LumoVex_X11CheckTkScreen(Tcl_Interp *interp, Tk_Window tkwin);

/* GDK's Xlib connection; null before GTK started and once it is lost. */
Display *LumoVex_X11GdkDisplay(void);

/* GTK has become this thread's: GDK's event queue is serviced from its
 * event loop (once GTK is up; a second call does nothing). */
void LumoVex_X11ServeThisThread(void);

/* This thread lets GTK go: it stops servicing GDK's queue and lets go of
 * everything kept for its Tk connections (as when they close), so that
 * nothing it does later touches GDK's connection. */
void LumoVex_X11LeaveThisThread(void);

/* Nonzero once GDK's connection has broken while Tk's may live on: GTK is
 * then gone for good in this process. */
int LumoVex_X11GdkLost(void);

/* Registers `proc` to be told, in the thread that notices it, once GDK's
 * connection is lost; it runs inside Xlib's handler for the broken
 * connection, so it may only note things for later.  Registering one
 * twice is harmless. */
typedef void (LumoVex_GdkLostProc)(void);
void LumoVex_X11OnGdkLost(LumoVex_GdkLostProc *proc);

/* Marks the requests made on `display` from serial `first` up to now as
 * the package's own: an X error for one of them is swallowed (a failed
 * copy never ends the host application). */
void LumoVex_X11RememberOwnRequests(Display *display, unsigned long first);

/* Whether errors for `requestCode` (a major opcode) with one of the given
 * minor codes on GDK's connection are the package's own. */
void LumoVex_X11OwnGdkRequests(int requestCode, int minorA, int minorB);

/* Sends what Xlib holds in `display`'s buffer without reading anything. */
void LumoVex_X11WriteBuffered(Display *display);

/* Drops the shared-memory upload completions waiting on GDK's connection;
 * no other event is taken off its queue. */
void LumoVex_X11DropShmCompletions(void);

/* A procedure told when a Tk connection closes, before Xlib frees it. */
typedef void (LumoVex_DisplayClosedProc)(Display *tkDisplay);

/* Registers `proc` to be told of every Tk connection closing that is
 * watched; registering one twice is harmless. */
void LumoVex_X11OnDisplayClosed(LumoVex_DisplayClosedProc *proc);

/* Watches a Tk connection close, once per connection; the extension codes
 * its hooks are registered under, or null when Xlib has no room for them. */
XExtCodes *LumoVex_X11WatchTkDisplay(Display *tkDisplay);

#endif
