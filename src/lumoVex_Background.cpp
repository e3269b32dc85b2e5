/*
 * lumoVex_Background.cpp --
 *   The "background" element: the GTK theme's default background for the
 *   normal state.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_Widgets.h"

/* The whole paint is the fill (NOTE-FRESH-PIXMAP); no widget, no size. */
static const LumoVex_ElementRow backgroundRows[] = {
    {"background", NULL, LUMOVEX_CACHE_FIRST,
     {NULL, LumoVex_PaintNormalBackground, LumoVex_DescribeNothing, 0, NULL, NULL}, NULL, 0},
    LUMOVEX_END_OF_TABLE
};

int LumoVex_Init_Background(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    return LumoVex_RegisterElementTable(interp, theme, cachePair, backgroundRows);
}
