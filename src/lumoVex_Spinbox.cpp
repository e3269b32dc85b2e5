/*
 * lumoVex_Spinbox.cpp --
 *   The spin box as the desktop's: an entry whose frame runs round the
 *   whole widget ("Spinbox.field"), the text inset as the entry insets it
 *   ("Spinbox.inset"), and at the right, over the frame, the panel of the
 *   two arrow buttons ("Spinbox.uparrow", "Spinbox.downarrow"); and the
 *   "TSpinbox" layout that puts them together.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

/* Columns: element, element procedures (null: the plain ones, no
 * options), cache entry, part, fill. */
static const LumoVex_PartRow spinboxRows[] = {
    {"Spinbox.field", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::SpinEntry, NULL},
    {"Spinbox.inset", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::SpinInset, NULL},
    {"Spinbox.uparrow", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::SpinUp, NULL},
    {"Spinbox.downarrow", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::SpinDown, NULL},
    LUMOVEX_END_OF_PARTS
};

/* The panel at the right, the upper button at its top and the lower one
 * at its bottom, over the frame; the text inside the entry's inset. */
TTK_BEGIN_LAYOUT(SpinboxLayout)
    TTK_GROUP("Spinbox.field", TTK_FILL_BOTH,
        TTK_GROUP("null", TTK_PACK_RIGHT,
            TTK_NODE("Spinbox.uparrow", TTK_PACK_TOP | TTK_STICK_E)
            TTK_NODE("Spinbox.downarrow", TTK_PACK_BOTTOM | TTK_STICK_E))
        TTK_GROUP("Spinbox.inset", TTK_FILL_BOTH,
            TTK_GROUP("Spinbox.padding", TTK_FILL_BOTH,
                TTK_NODE("Spinbox.textarea", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_Spinbox(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                         Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TSpinbox", SpinboxLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, spinboxRows);
}
