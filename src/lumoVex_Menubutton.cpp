/*
 * lumoVex_Menubutton.cpp --
 *   Menu buttons with the look of the desktop's combo box:
 *   "Menubutton.border", the combo box's button with its focus indicator;
 *   "Menubutton.indicator", the separator and the arrow at its right;
 *   "Menubutton.focus", which keeps no room (the button's border holds
 *   it); and the "TMenubutton" layout, indicator at the right and label at
 *   the left inside the border.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

/* Columns: element, element procedures (null: the plain ones, no
 * options), cache entry, part, fill.  The focus keeps no room and paints
 * nothing: the button's border holds it. */
static const LumoVex_PartRow menubuttonRows[] = {
    {"Menubutton.indicator", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::MenuButtonIndicator, NULL},
    {"Menubutton.border", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::MenuButton, NULL},
    {"Menubutton.focus", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::NoPart, NULL},
    LUMOVEX_END_OF_PARTS
};

/* The separator and arrow fill the content's height, as in the combo box. */
TTK_BEGIN_LAYOUT(MenubuttonLayout)
    TTK_GROUP("Menubutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Menubutton.focus", TTK_FILL_BOTH,
            TTK_NODE("Menubutton.indicator", TTK_PACK_RIGHT | TTK_FILL_Y)
            TTK_GROUP("Menubutton.padding", TTK_PACK_LEFT | TTK_EXPAND | TTK_FILL_X,
                TTK_NODE("Menubutton.label", TTK_PACK_LEFT))))
TTK_END_LAYOUT

int LumoVex_Init_Menubutton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TMenubutton", MenubuttonLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, menubuttonRows);
}
