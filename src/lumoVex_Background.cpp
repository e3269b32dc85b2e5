/*
 * lumoVex_Background.cpp --
 *   The "background" element: the desktop theme's window background for
 *   the normal state.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

static const LumoVex_PartRow backgroundRows[] = {
    {"background", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::WindowBackground, NULL},
    LUMOVEX_END_OF_PARTS
};

int LumoVex_Init_Background(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    return LumoVex_RegisterPartTable(interp, theme, cachePair, backgroundRows);
}
