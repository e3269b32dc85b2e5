/*
 * lumoVex_CheckRadio.cpp --
 *   Check and radio buttons, one line of the table below each:
 *   "Checkbutton.indicator" and "Radiobutton.indicator", the check box or
 *   radio dot with the spacing round it; ".border", what shows under the
 *   whole widget; ".focus", the focus line's room round the label and the
 *   focus indicator in it; and the "TCheckbutton" and "TRadiobutton"
 *   layouts.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

/* Columns: element, element procedures (null: the plain ones, no
 * options), cache entry, part, fill. */
static const LumoVex_PartRow toggleRows[] = {
    {"Checkbutton.indicator", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::CheckIndicator, NULL},
    {"Checkbutton.border", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::CheckButton, NULL},
    {"Checkbutton.focus", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::CheckFocus, NULL},
    {"Radiobutton.indicator", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::RadioIndicator, NULL},
    {"Radiobutton.border", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::RadioButton, NULL},
    {"Radiobutton.focus", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::RadioFocus, NULL},
    LUMOVEX_END_OF_PARTS
};

/* The check button's label keeps to the west of its focus room; the radio
 * button's is placed by Ttk's default. */
TTK_BEGIN_LAYOUT(CheckbuttonLayout)
    TTK_GROUP("Checkbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Checkbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Checkbutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Checkbutton.focus", TTK_PACK_LEFT | TTK_STICK_W,
                TTK_NODE("Checkbutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(RadiobuttonLayout)
    TTK_GROUP("Radiobutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Radiobutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Radiobutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Radiobutton.focus", TTK_PACK_LEFT,
                TTK_NODE("Radiobutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_CheckRadio(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TCheckbutton", CheckbuttonLayout);
    Ttk_RegisterLayout(theme, "TRadiobutton", RadiobuttonLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, toggleRows);
}
