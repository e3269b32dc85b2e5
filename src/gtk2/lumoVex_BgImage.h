/*
 * lumoVex_BgImage.h --
 *   Theme background images (a gtkrc style's bg_pixmap).
 */
#ifndef LUMOVEX_BGIMAGE_H
#define LUMOVEX_BGIMAGE_H

#include "lumoVex_Paint.h"

/* The style's background image for the state; null when it has none
 * (GDK_PARENT_RELATIVE is none: it shows the parent, which is the fill). */
GdkPixmap *LumoVex_BgImage(GtkStyle *style, GtkStateType state);

/* Whether the style has a background image in any state. */
bool LumoVex_StyleHasBgImage(GtkStyle *style);

/* Tiles the style's image for the state over the paint's whole pixmap,
 * lined up with the toplevel's origin; false, painting nothing, when the
 * style has no image for that state. */
bool LumoVex_TileBgImage(const LumoVex_Paint &paint, GtkStateType state);

Tcl_ObjCmdProc Lumovex_BgImageColour;

#endif
