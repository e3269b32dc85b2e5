/*
 * lumoVex_Entry.cpp --
 *   The frame of a text entry: "Entry.field", the desktop's entry frame
 *   with its thickness as the padding.  No layout: every layout naming
 *   "Entry.field" (the parent theme's for ttk::entry among them) resolves
 *   to it.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

static const LumoVex_PartRow entryRows[] = {
    {"Entry.field", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::Entry, NULL},
    LUMOVEX_END_OF_PARTS
};

int LumoVex_Init_Entry(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    return LumoVex_RegisterPartTable(interp, theme, cachePair, entryRows);
}
