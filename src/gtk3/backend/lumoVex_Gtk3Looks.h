/*
 * lumoVex_Gtk3Looks.h --
 *   GTK 3's painted looks kept on the X server: a renderer request is
 *   painted once into a translucent picture and composited again onto
 *   Tk's drawable, on Tk's own connection, whenever the same look is
 *   drawn (the shared look cache, lumoVex_LookCache.h, keeps them).
 */
#ifndef LUMOVEX_GTK3_LOOKS_H
#define LUMOVEX_GTK3_LOOKS_H

#include "lumoVex_Gtk3.h"

/* Where a draw goes: Tk's drawable on Tk's connection, its visual, screen
 * and depth, and the size the paint may cover. */
struct LumoVex_Gtk3Target {
    Display *display;
    Drawable drawable;
    Visual *visual;
    int screen;
    int depth;
    int width, height;
};

/* Paints `request` onto the target: a kept look composited when there is
 * one, else painted into a new picture that is kept and composited; with
 * the cache off, a look too large to keep or no RENDER extension, painted
 * straight onto the drawable. */
void LumoVex_Gtk3PaintLook(const LumoVex_Gtk3Target &target,
                           const lumovex::gtk3::Request &request);

#endif
