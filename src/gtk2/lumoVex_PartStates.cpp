/*
 * lumoVex_PartStates.cpp --
 *   The state table of each part (see lumoVex_PartStates.h).
 *
 * Columns: the GTK state and shadow the part is painted with, the Ttk
 * bits that must be on, the Ttk bits that must be off.  Legend of the Ttk
 * bits:
 *   A active (pointer over it)   D disabled   F focus    P pressed
 *   S selected   X alternate (tri-state)      R readonly
 *
 * Focus is in no row but the entry's hint: GTK paints a focused widget in
 * its unfocused state and shows focus with GTK_HAS_FOCUS and the theme's
 * focus indicator.
 */
#include "lumoVex_PartStates.h"

#define A TTK_STATE_ACTIVE
#define D TTK_STATE_DISABLED
#define F TTK_STATE_FOCUS
#define P TTK_STATE_PRESSED
#define S TTK_STATE_SELECTED
#define X TTK_STATE_ALTERNATE
#define LOOK(state, shadow) LUMOVEX_GTK_LOOK(GTK_STATE_##state, GTK_SHADOW_##shadow)

/* gtk_button_update_state, gtk_toggle_button_update_state,
 * _gtk_button_paint: held down is active and sunk in ("depressed"); a
 * toggle that is on stays sunk in, prelit under the pointer; an
 * insensitive toggle keeps its shadow.  Read-only changes nothing: a
 * read-only combobox's button is a live toggle button. */
const Ttk_StateTable LumoVex_ButtonStates[] = {
    {LOOK(INSENSITIVE, IN), D | S, 0},
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(ACTIVE, IN), P, 0},
    {LOOK(PRELIGHT, IN), S | A, 0},
    {LOOK(ACTIVE, IN), S, 0},
    {LOOK(PRELIGHT, OUT), A, 0},
    {LOOK(NORMAL, OUT), 0, 0}
};

/* The toggle button beside a combo box's entry follows the pointer and
 * the press only; held down it is sunk in even while insensitive. */
const Ttk_StateTable LumoVex_SideButtonStates[] = {
    {LOOK(INSENSITIVE, IN), D | P, 0},
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(ACTIVE, IN), P, 0},
    {LOOK(PRELIGHT, OUT), A, 0},
    {LOOK(NORMAL, OUT), 0, 0}
};

/* draw_indicator: the state says held down, under the pointer or
 * insensitive; the shadow says on (in), off (out) or inconsistent
 * (etched in). */
const Ttk_StateTable LumoVex_IndicatorStates[] = {
    {LOOK(INSENSITIVE, ETCHED_IN), D | X, 0},
    {LOOK(INSENSITIVE, IN), D | S, 0},
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(ACTIVE, ETCHED_IN), P | X, 0},
    {LOOK(ACTIVE, IN), P | S, 0},
    {LOOK(ACTIVE, OUT), P, 0},
    {LOOK(PRELIGHT, ETCHED_IN), A | X, 0},
    {LOOK(PRELIGHT, IN), A | S, 0},
    {LOOK(PRELIGHT, OUT), A, 0},
    {LOOK(NORMAL, ETCHED_IN), X, 0},
    {LOOK(NORMAL, IN), S, 0},
    {LOOK(NORMAL, OUT), 0, 0}
};

/* A check button's own state, which its prelit backdrop and focus line
 * are painted in: prelit under the pointer (also while held down). */
const Ttk_StateTable LumoVex_ToggleStates[] = {
    {LOOK(INSENSITIVE, ETCHED_OUT), D, 0},
    {LOOK(PRELIGHT, ETCHED_OUT), A, 0},
    {LOOK(NORMAL, ETCHED_OUT), 0, 0}
};

/* GtkEntry knows only sensitive and insensitive: a non-editable entry is
 * normal.  The frame's shadow is the entry's default "shadow-type". */
const Ttk_StateTable LumoVex_EntryStates[] = {
    {LOOK(INSENSITIVE, IN), D, 0},
    {LOOK(NORMAL, IN), 0, 0}
};

/* A theme that sets "state-hint" asks for the active state while the
 * entry has focus. */
const Ttk_StateTable LumoVex_EntryHintStates[] = {
    {LOOK(ACTIVE, IN), F, 0},
    {LOOK(INSENSITIVE, IN), D, 0},
    {LOOK(NORMAL, IN), 0, 0}
};

/* A tree view's cells: selected, or the tree's own state. */
const Ttk_StateTable LumoVex_TreeRowStates[] = {
    {LOOK(INSENSITIVE, NONE), D, 0},
    {LOOK(SELECTED, NONE), S, 0},
    {LOOK(NORMAL, NONE), 0, 0}
};

/* A widget that is never hovered or pressed (a frame, a scrolled window,
 * a list's frame): its widget state. */
const Ttk_StateTable LumoVex_WidgetStates[] = {
    {LOOK(INSENSITIVE, NONE), D, 0},
    {LOOK(NORMAL, NONE), 0, 0}
};

/* GtkRange's draw_stepper: the arrow clicked is active and sunk in, the
 * one under the pointer prelit. */
const Ttk_StateTable LumoVex_StepperStates[] = {
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(ACTIVE, IN), P, 0},
    {LOOK(PRELIGHT, OUT), A, 0},
    {LOOK(NORMAL, OUT), 0, 0}
};

/* GtkRange's slider: prelit under the pointer, which is also where it is
 * while dragged (only "activate-slider" themes sink it in). */
const Ttk_StateTable LumoVex_SliderStates[] = {
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(PRELIGHT, OUT), P, 0},
    {LOOK(PRELIGHT, OUT), A, 0},
    {LOOK(NORMAL, OUT), 0, 0}
};

/* GtkRange's trough: active while the range is sensitive, whatever the
 * pointer and focus do. */
const Ttk_StateTable LumoVex_RangeTroughStates[] = {
    {LOOK(INSENSITIVE, IN), D, 0},
    {LOOK(ACTIVE, IN), 0, 0}
};

/* GtkProgressBar paints fixed states whatever its own: the trough normal
 * and sunk in, the bar prelit and raised. */
const Ttk_StateTable LumoVex_ProgressTroughStates[] = {
    {LOOK(NORMAL, IN), 0, 0}
};
const Ttk_StateTable LumoVex_ProgressBarStates[] = {
    {LOOK(PRELIGHT, OUT), 0, 0}
};

/* GtkPaned's handle: prelit under the pointer, else the widget's state. */
const Ttk_StateTable LumoVex_SashStates[] = {
    {LOOK(INSENSITIVE, NONE), D, 0},
    {LOOK(PRELIGHT, NONE), A, 0},
    {LOOK(NORMAL, NONE), 0, 0}
};

/* GtkNotebook's tabs: the current page's tab normal, the others active;
 * GTK prelights no tab.  A disabled Ttk tab, which GTK has no counterpart
 * for, is insensitive. */
const Ttk_StateTable LumoVex_TabStates[] = {
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(NORMAL, OUT), S, 0},
    {LOOK(ACTIVE, OUT), 0, 0}
};

/* gtk_spin_button_draw_arrow: an insensitive spin button's panels are
 * insensitive and raised; the panel held down is active and sunk in, the
 * one under the pointer prelit; the rest normal and raised. */
const Ttk_StateTable LumoVex_SpinArrowStates[] = {
    {LOOK(INSENSITIVE, OUT), D, 0},
    {LOOK(ACTIVE, IN), P, 0},
    {LOOK(PRELIGHT, OUT), A, 0},
    {LOOK(NORMAL, OUT), 0, 0}
};

#undef LOOK
#undef A
#undef D
#undef F
#undef P
#undef S
#undef X

static int LookupIndex(const Ttk_StateTable *row, Ttk_State state) {
    for (; row->onBits != 0 || row->offBits != 0; ++row) {
        if ((state & row->onBits) == row->onBits && (state & row->offBits) == 0) {
            return row->index;
        }
    }
    return row->index;
}

void LumoVex_PartState(const Ttk_StateTable *table, Ttk_State state, GtkStateType &gtkState,
                       GtkShadowType &gtkShadow) {
    int index = LookupIndex(table, state);
    gtkState = (GtkStateType)(index & 0xf);
    gtkShadow = (GtkShadowType)(index >> 4);
}

GtkStateType LumoVex_PartGtkState(const Ttk_StateTable *table, Ttk_State state) {
    return (GtkStateType)(LookupIndex(table, state) & 0xf);
}
