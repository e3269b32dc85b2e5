/*
 * lumoVex_Paned.cpp --
 *   The grip on the sashes of paned windows, once per orientation (the
 *   cache entry of that orientation's hidden paned); and the two sash
 *   layouts.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

/* Ttk lays out a horizontal paned window's sashes with "Vertical.Sash"
 * and its "vgrip" (a vertical bar), a vertical one's with
 * "Horizontal.Sash" and "hgrip": a vertical grip is a horizontal paned's
 * separator, a horizontal grip a vertical paned's. */
static const LumoVex_PartRow panedRows[] = {
    {"hgrip", NULL, LUMOVEX_CACHE_SECOND, LumoVex_Part::PanedSeparator, NULL},
    {"vgrip", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::PanedSeparator, NULL},
    LUMOVEX_END_OF_PARTS
};

TTK_BEGIN_LAYOUT(HorizontalSashLayout)
    TTK_GROUP("Sash.hsash", TTK_FILL_BOTH,
        TTK_NODE("Sash.hgrip", TTK_FILL_BOTH))
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(VerticalSashLayout)
    TTK_GROUP("Sash.vsash", TTK_FILL_BOTH,
        TTK_NODE("Sash.vgrip", TTK_FILL_BOTH))
TTK_END_LAYOUT

int LumoVex_Init_Paned(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "Horizontal.Sash", HorizontalSashLayout);
    Ttk_RegisterLayout(theme, "Vertical.Sash", VerticalSashLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, panedRows);
}
