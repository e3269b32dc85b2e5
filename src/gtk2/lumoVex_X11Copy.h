/*
 * lumoVex_X11Copy.h --
 *   The transfer of a GDK pixmap onto a Tk drawable.  GTK paints over GDK's
 *   connection and Tk copies over its own; the three calls below order the
 *   two so that a copy reads fully painted pixels and the pixmap outlives
 *   its copies.  The GCs, counters and pixmap records they use stay inside.
 *
 *       pixmap = LumoVex_TransferBegin(...)     a pixmap for this box
 *       ...paint...
 *       LumoVex_TransferCopy(pixmap, ...)       optional: rows copied now,
 *       ...paint again...                       painted over afterwards
 *       LumoVex_TransferEnd(pixmap, ...)        copy to the box, release
 */
#ifndef LUMOVEX_X11COPY_H
#define LUMOVEX_X11COPY_H

#include "lumoVex_Gtk2.h"

/* A pixmap of gdkWindow's depth, width x height, to be painted and copied
 * onto tkwin's drawables; null when there is none to give. */
GdkPixmap *LumoVex_TransferBegin(GdkWindow *gdkWindow, Tk_Window tkwin, int width, int height);

/* Copies the srcX, srcY, width x height rectangle of any GDK pixmap onto a
 * Tk drawable of tkwin's at (dstX, dstY) now; GDK may paint the pixmap
 * again afterwards without reaching this copy. */
void LumoVex_TransferCopy(GdkDrawable *pixmap, Tk_Window tkwin, Drawable drawable, int srcX,
                          int srcY, int width, int height, int dstX, int dstY);

/* Copies the pixmap's top left width x height rectangle onto the drawable
 * at (dstX, dstY) (nothing when either is 0) and releases the pixmap once
 * every copy that reads it has been made. */
void LumoVex_TransferEnd(GdkPixmap *pixmap, Tk_Window tkwin, Drawable drawable, int width,
                         int height, int dstX, int dstY);

/*
 * A painted pixmap kept on the server after its draw, to be copied again by
 * Tk's connection alone: no GDK request, no await, no round trip.  Only a
 * pixmap ordered by counters can be kept (its paint is known done in Tk's
 * stream once its first copy is made).
 */
typedef struct LumoVex_KeptPixmap {
    Display *tkDisplay;
    int screen;
    Pixmap xid;
    int width;
    int height;
} LumoVex_KeptPixmap;

/* As LumoVex_TransferEnd, but when the pixmap can be kept, keeps it instead
 * of releasing it: fills `kept` and returns 1; returns 0 otherwise. */
int LumoVex_TransferEndKeeping(GdkPixmap *pixmap, Tk_Window tkwin, Drawable drawable, int width,
                               int height, int dstX, int dstY, LumoVex_KeptPixmap *kept);

/* Copies the kept pixmap's top left width x height rectangle onto a drawable
 * of tkwin's (on the display it was kept for) at (dstX, dstY). */
void LumoVex_TransferCopyKept(const LumoVex_KeptPixmap *kept, Tk_Window tkwin,
                              Drawable drawable, int width, int height, int dstX, int dstY);

/* Frees a kept pixmap after the copies made of it. */
void LumoVex_TransferFreeKept(const LumoVex_KeptPixmap *kept);

/* Setting LUMOVEX_NO_FENCES in the environment before loading makes every
 * copy take the round-trip path, for servers whose SYNC extension
 * misbehaves. */

#endif
