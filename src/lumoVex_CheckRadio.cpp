/*
 * lumoVex_CheckRadio.cpp --
 *   Check and radio buttons, one line of the table below each:
 *   "Checkbutton.indicator" and "Radiobutton.indicator", GTK's check box or
 *   radio dot with the spacing GTK keeps round it; ".border", what GTK
 *   shows under the whole widget; ".focus", the focus line's room round the
 *   label and GTK's focus indicator in it; and the "TCheckbutton" and
 *   "TRadiobutton" layouts.  Each paints with its own hidden widget, a
 *   GtkCheckButton or a GtkRadioButton: themes size and style radio
 *   indicators apart from check boxes.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_PartStates.h"
#include "gtk2/lumoVex_Widgets.h"

/* What the paint steps read of a kind of toggle: its detail and how GTK
 * paints its indicator. */
typedef struct ToggleKind {
    const char *detail;
    bool paintsOption;   /* gtk_paint_option, else gtk_paint_check */
} ToggleKind;

static const ToggleKind checkKind = {"checkbutton", false};
static const ToggleKind radioKind = {"radiobutton", true};

static const ToggleKind &KindOf(const LumoVex_Paint &p) {
    return *(const ToggleKind *)p.part;
}

/* ---- sizes ---- */

static void IndicatorSize(const LumoVex_Sizing &s, int *widthPtr, int *heightPtr,
                          Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorGeometry(s.cache, s.row->look.getter, widthPtr, heightPtr, paddingPtr);
}

static void BorderSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    LumoVex_ToggleBorderGeometry(s.cache, s.row->look.getter, paddingPtr);
}

static void FocusSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    LumoVex_ToggleFocusGeometry(s.cache, s.row->look.getter, paddingPtr);
}

/* ---- paint steps ---- */

static void PaintIndicator(LumoVex_Paint &p) {
    LumoVex_PaintIndicator(p, KindOf(p).detail, KindOf(p).paintsOption);
}

static void PaintBorder(LumoVex_Paint &p) {
    LumoVex_PaintToggleBorder(p, KindOf(p).detail);
}

static void PaintFocus(LumoVex_Paint &p) {
    LumoVex_PaintToggleFocus(p, KindOf(p).detail);
}

/* ---- the table ---- */

/*
 * Each part paints its piece of the whole widget by where its box lies;
 * the indicator maps the state with the indicators' table.  Columns:
 * element, spec (null: no options), cache entry; look: getter, paint
 * step, describe step, preamble, state table, part; size step, flags.
 * One line per kind.
 */
#define TOGGLE_LOOK(getter, paint, states, kind)                                           \
    {getter, paint, LumoVex_DescribeWindowPlace, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, \
     states, &kind}
#define TOGGLE_ROWS(prefix, getter, kind)                                                  \
    {prefix ".indicator", NULL, LUMOVEX_CACHE_FIRST,                                       \
     TOGGLE_LOOK(getter, PaintIndicator, LumoVex_IndicatorStates, kind), IndicatorSize, 0}, \
    {prefix ".border", NULL, LUMOVEX_CACHE_FIRST,                                          \
     TOGGLE_LOOK(getter, PaintBorder, NULL, kind), BorderSize, 0},                         \
    {prefix ".focus", NULL, LUMOVEX_CACHE_FIRST,                                           \
     TOGGLE_LOOK(getter, PaintFocus, NULL, kind), FocusSize, 0}

static const LumoVex_ElementRow toggleRows[] = {
    TOGGLE_ROWS("Checkbutton", LumoVex_GetCheckButton, checkKind),
    TOGGLE_ROWS("Radiobutton", LumoVex_GetRadioButton, radioKind),
    LUMOVEX_END_OF_TABLE
};
#undef TOGGLE_ROWS
#undef TOGGLE_LOOK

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
    return LumoVex_RegisterElementTable(interp, theme, cachePair, toggleRows);
}
