/*
 * lumoVex_States.cpp --
 *   The state and shadow table and its lookup (see lumoVex_States.h).
 */
#include "lumoVex_States.h"

/*
 * The one table of how GTK 2.24's own widgets choose the state and shadow
 * they paint with, for each family of element.  Rows are tried in order;
 * the first whose family is among the caller's sections, whose "on" bits
 * are all set and whose "off" bits are all clear gives the answer.  Each
 * family ends with a row that matches everything, so a family never falls
 * through to another.
 *
 * Columns: GTK state, GTK shadow, value returned, Ttk bits that must be on,
 * Ttk bits that must be off, family.  Legend of the Ttk bits:
 *   A active (pointer over it)   D disabled   F focus    P pressed
 *   S selected   X alternate (tri-state)      R readonly
 *
 * Focus is in no row: GTK paints a focused widget in its unfocused state
 * and shows focus with GTK_HAS_FOCUS and the theme's focus indicator.
 */
#define A TTK_STATE_ACTIVE
#define D TTK_STATE_DISABLED
#define F TTK_STATE_FOCUS
#define P TTK_STATE_PRESSED
#define S TTK_STATE_SELECTED
#define X TTK_STATE_ALTERNATE
#define R TTK_STATE_READONLY
static const LumoVex_StateTable default_map[] = {
    /* GtkRange's steppers (draw_stepper): the arrow clicked is active and
     * sunk in, the one under the pointer prelit. */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, 0, D, 0, LUMOVEX_SECTION_STEPPERS},
    {GTK_STATE_ACTIVE, GTK_SHADOW_IN, 0, P, 0, LUMOVEX_SECTION_STEPPERS},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, 0, A, 0, LUMOVEX_SECTION_STEPPERS},
    {GTK_STATE_NORMAL, GTK_SHADOW_OUT, 0, 0, 0, LUMOVEX_SECTION_STEPPERS},

    /* GtkButton and GtkToggleButton (gtk_button_update_state,
     * gtk_toggle_button_update_state, _gtk_button_paint): held down is
     * active and sunk in ("depressed"); a toggle that is on stays sunk in,
     * prelit under the pointer; an insensitive toggle keeps its shadow.
     * Read-only changes nothing: a read-only combobox's button is a live
     * toggle button. */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, 0, D | S, 0, LUMOVEX_SECTION_BUTTONS},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, 0, D, 0, LUMOVEX_SECTION_BUTTONS},
    {GTK_STATE_ACTIVE, GTK_SHADOW_IN, 0, P, 0, LUMOVEX_SECTION_BUTTONS},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_IN, 0, S | A, 0, LUMOVEX_SECTION_BUTTONS},
    {GTK_STATE_ACTIVE, GTK_SHADOW_IN, 0, S, 0, LUMOVEX_SECTION_BUTTONS},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, 0, A, 0, LUMOVEX_SECTION_BUTTONS},
    {GTK_STATE_NORMAL, GTK_SHADOW_OUT, 0, 0, 0, LUMOVEX_SECTION_BUTTONS},

    /* GtkCheckButton and GtkRadioButton indicators (draw_indicator): the
     * state says held down, under the pointer or insensitive; the shadow
     * says on (in), off (out) or inconsistent (etched in). */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_ETCHED_IN, 0, D | X, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, 0, D | S, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, 0, D, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_ACTIVE, GTK_SHADOW_ETCHED_IN, 0, P | X, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_ACTIVE, GTK_SHADOW_IN, 0, P | S, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_ACTIVE, GTK_SHADOW_OUT, 0, P, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_ETCHED_IN, 0, A | X, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_IN, 0, A | S, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, 0, A, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, 0, X, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_NORMAL, GTK_SHADOW_IN, 0, S, 0, LUMOVEX_SECTION_INDICATOR},
    {GTK_STATE_NORMAL, GTK_SHADOW_OUT, 0, 0, 0, LUMOVEX_SECTION_INDICATOR},

    /* GtkEntry's frame and text area: its widget state, which is only ever
     * normal or insensitive; a non-editable entry is normal.  The frame's
     * shadow is the entry's default "shadow-type". */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, 0, D, 0, LUMOVEX_SECTION_ENTRY},
    {GTK_STATE_NORMAL, GTK_SHADOW_IN, 0, 0, 0, LUMOVEX_SECTION_ENTRY},

    /* GtkRange's slider: prelit under the pointer, which is also where it
     * is while dragged (only "activate-slider" themes sink it in). */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, 0, D, 0, LUMOVEX_SECTION_SLIDER},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, 0, P, 0, LUMOVEX_SECTION_SLIDER},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, 0, A, 0, LUMOVEX_SECTION_SLIDER},
    {GTK_STATE_NORMAL, GTK_SHADOW_OUT, 0, 0, 0, LUMOVEX_SECTION_SLIDER},

    /* GtkRange's trough: active while the range is sensitive. */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, 0, D, 0, LUMOVEX_SECTION_TROUGH},
    {GTK_STATE_ACTIVE, GTK_SHADOW_IN, 0, 0, 0, LUMOVEX_SECTION_TROUGH},

    /* GtkProgressBar paints fixed states whatever its own: the trough
     * normal and sunk in, the bar prelit and raised. */
    {GTK_STATE_NORMAL, GTK_SHADOW_IN, 0, 0, 0, LUMOVEX_SECTION_PROGRESS_TROUGH},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, 0, 0, 0, LUMOVEX_SECTION_PROGRESS_BAR},

    /* GtkPaned's handle: prelit under the pointer, else the widget's
     * state. */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, D, 0, LUMOVEX_SECTION_SASH},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_NONE, 0, A, 0, LUMOVEX_SECTION_SASH},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, 0, 0, LUMOVEX_SECTION_SASH},

    /* GtkNotebook's tabs: the current page's tab normal, the others
     * active; GTK prelights no tab.  A disabled Ttk tab, which GTK has no
     * counterpart for, is insensitive. */
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, 0, D, 0, LUMOVEX_SECTION_TABS},
    {GTK_STATE_NORMAL, GTK_SHADOW_OUT, 0, S, 0, LUMOVEX_SECTION_TABS},
    {GTK_STATE_ACTIVE, GTK_SHADOW_OUT, 0, 0, 0, LUMOVEX_SECTION_TABS},

    /* A caller that names no family: one GTK state per Ttk bit, no shadow. */
    {GTK_STATE_ACTIVE, GTK_SHADOW_NONE, 0, A, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, D, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_NONE, 0, F, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_SELECTED, GTK_SHADOW_NONE, 0, P, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_SELECTED, GTK_SHADOW_NONE, 0, S, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, TTK_STATE_BACKGROUND, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, X, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, TTK_STATE_INVALID, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, R, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, 0, 0, LUMOVEX_SECTION_ALL},
    {0, 0, 0, 0, 0, 0} /* end */
};
#undef A
#undef D
#undef F
#undef P
#undef S
#undef X
#undef R

static int WalkTable(const LumoVex_StateTable *table, unsigned int ttkState,
                     GtkStateType &gtkState, GtkShadowType &gtkShadow, unsigned int sections) {
    for (const LumoVex_StateTable *row = table; row->sections != 0; row++) {
        if ((sections & row->sections) != 0 && (ttkState & row->onBits) == row->onBits &&
            (ttkState & row->offBits) == 0) {
            gtkState = (GtkStateType)row->gtkState;
            gtkShadow = (GtkShadowType)row->gtkShadow;
            return (int)row->value;
        }
    }
    return 0;
}

int LumoVex_StateShadowTableLookup(const LumoVex_StateTable *table, unsigned int ttkState,
                                   GtkStateType &gtkState, GtkShadowType &gtkShadow,
                                   unsigned int sectionFlags) {
    gtkState = GTK_STATE_NORMAL;
    gtkShadow = GTK_SHADOW_NONE;
    return WalkTable(table != NULL ? table : default_map, ttkState, gtkState, gtkShadow,
                     sectionFlags);
}
