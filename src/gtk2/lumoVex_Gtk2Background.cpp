/*
 * lumoVex_Gtk2Background.cpp --
 *   The window background in GTK 2: the theme's default background for
 *   the normal state.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Painters.h"

/* The whole paint is the fill (NOTE-FRESH-PIXMAP); no widget, no size. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2BackgroundParts[] = {
    {LumoVex_Part::WindowBackground,
     {NULL, LumoVex_PaintNormalBackground, LumoVex_DescribeNothing, 0, NULL, NULL}, NULL, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
