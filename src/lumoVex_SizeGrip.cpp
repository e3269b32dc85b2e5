/*
 * lumoVex_SizeGrip.cpp --
 *   The size grip: the desktop's resize grip for a window's bottom-right
 *   corner; and the size grip layout.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

static const LumoVex_PartRow sizeGripRows[] = {
    {"sizegrip", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::SizeGrip, NULL},
    LUMOVEX_END_OF_PARTS
};

TTK_BEGIN_LAYOUT(SizegripLayout)
    TTK_NODE("Sizegrip.sizegrip", TTK_PACK_BOTTOM | TTK_STICK_S | TTK_STICK_E)
TTK_END_LAYOUT

int LumoVex_Init_SizeGrip(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TSizegrip", SizegripLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, sizeGripRows);
}
