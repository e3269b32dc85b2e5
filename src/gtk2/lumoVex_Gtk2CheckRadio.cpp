/*
 * lumoVex_Gtk2CheckRadio.cpp --
 *   Check and radio buttons' parts in GTK 2, one line of the table below
 *   each: the check box or radio dot with the spacing GTK keeps round it,
 *   what GTK shows under the whole widget, and the focus line's room round
 *   the label with GTK's focus indicator in it.  Each paints with its own
 *   hidden widget, a GtkCheckButton or a GtkRadioButton: themes size and
 *   style radio indicators apart from check boxes.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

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

static void IndicatorSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                          Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorGeometry(s.cache, s.row->look.getter, widthPtr, heightPtr, paddingPtr);
}

static void BorderSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    LumoVex_ToggleBorderGeometry(s.cache, s.row->look.getter, paddingPtr);
}

static void FocusSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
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
 * part; look: getter, paint step, describe step, preamble, state table,
 * kind; size step, flags.  One line per kind.
 */
#define TOGGLE_LOOK(getter, paint, states, kind)                                           \
    {getter, paint, LumoVex_DescribeWindowPlace, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, \
     states, &kind}
#define TOGGLE_PARTS(indicator, border, focus, getter, kind)                               \
    {LumoVex_Part::indicator,                                                              \
     TOGGLE_LOOK(getter, PaintIndicator, LumoVex_IndicatorStates, kind), IndicatorSize, 0}, \
    {LumoVex_Part::border, TOGGLE_LOOK(getter, PaintBorder, NULL, kind), BorderSize, 0},    \
    {LumoVex_Part::focus, TOGGLE_LOOK(getter, PaintFocus, NULL, kind), FocusSize, 0}

const LumoVex_Gtk2PartRow LumoVex_Gtk2CheckRadioParts[] = {
    TOGGLE_PARTS(CheckIndicator, CheckButton, CheckFocus, LumoVex_GetCheckButton, checkKind),
    TOGGLE_PARTS(RadioIndicator, RadioButton, RadioFocus, LumoVex_GetRadioButton, radioKind),
    LUMOVEX_GTK2_END_OF_PARTS
};
#undef TOGGLE_PARTS
#undef TOGGLE_LOOK
