/*
 * lumoVex_Gtk3Backend.h --
 *   What the GTK 3 back end's modules share below the seam: the renderer's
 *   request made from a neutral one, its sizes in Ttk's terms, its paint
 *   onto Tk's drawable, and whether GTK 3 is up.
 */
#ifndef LUMOVEX_GTK3_BACKEND_H
#define LUMOVEX_GTK3_BACKEND_H

#include "../../lumoVex_Seam.h"
#include "lumoVex_Gtk3.h"

/* The cache pair's entries: GTK 3's renderer keeps its own style contexts,
 * so an entry only says which orientation it stands for. */
struct LumoVex_WidgetCache {
    LumoVex_Orient orient;
};

lumovex::gtk3::Request LumoVex_Gtk3RequestOf(const LumoVex_SeamRequest &request);

/* Whether GTK 3 is up on Tk's display (lumoVex_Gtk3Start.cpp). */
bool LumoVex_Gtk3Started(void);

/* Sizes (lumoVex_Gtk3Paint.cpp).  Outer: the part's margin box with what
 * GTK puts inside it.  Around: that box as the minimum, and as padding the
 * margin, border and padding of the part's nodes (`node` -1: all of
 * them, else that node only).  OwnInsets: the own node's alone. */
void LumoVex_Gtk3SizeOuter(const lumovex::gtk3::Request &request, int *widthPtr,
                           int *heightPtr);
void LumoVex_Gtk3SizeAround(const lumovex::gtk3::Request &request, int node, int *widthPtr,
                            int *heightPtr, Ttk_Padding *paddingPtr);
Ttk_Padding LumoVex_Gtk3OwnInsets(const lumovex::gtk3::Request &request);

/* Paints the request onto `drawable` of `tkwin` on Tk's connection;
 * `band` rows above a frame's border show the window background (for a
 * notebook header, the tab row's thickness on the tabs' side); with
 * `withInside`, a part that holds another (a combo box's button, its
 * arrow) paints that one too. */
void LumoVex_Gtk3DrawPart(const lumovex::gtk3::Request &request, Tk_Window tkwin,
                          Drawable drawable, int band, bool withInside);

#endif
