/*
 * lumoVex_PartStates.h --
 *   One state table per part: how GTK 2.24's own widget chooses the state
 *   and shadow it paints that part with, from the Ttk state.  Each table is
 *   a Ttk_StateTable whose index holds both (LUMOVEX_GTK_LOOK); an element
 *   row names the table of its part, and the frame maps the Ttk state with
 *   it before the paint steps run (LumoVex_Paint's gtkState, gtkShadow).
 */
#ifndef LUMOVEX_PARTSTATES_H
#define LUMOVEX_PARTSTATES_H

#include "lumoVex_Gtk2.h"

/* A GTK state and shadow as one state table index. */
#define LUMOVEX_GTK_LOOK(state, shadow) ((int)(state) | ((int)(shadow) << 4))

/*
 * The first row whose "on" bits are all set and whose "off" bits are all
 * clear gives the answer; the last row, with neither, answers the rest,
 * as Ttk_StateTableLookup walks a table.  Walked here rather than through
 * Ttk's stub table, which is only there once Tk has loaded the library.
 */
void LumoVex_PartState(const Ttk_StateTable *table, Ttk_State state, GtkStateType &gtkState,
                       GtkShadowType &gtkShadow);

/* The state alone, for a part whose shadow is fixed or not painted. */
GtkStateType LumoVex_PartGtkState(const Ttk_StateTable *table, Ttk_State state);

extern const Ttk_StateTable LumoVex_ButtonStates[];        /* GtkButton, GtkToggleButton */
extern const Ttk_StateTable LumoVex_SideButtonStates[];    /* a combo box entry's button */
extern const Ttk_StateTable LumoVex_IndicatorStates[];     /* check and radio indicators */
extern const Ttk_StateTable LumoVex_ToggleStates[];        /* a check button's own state */
extern const Ttk_StateTable LumoVex_EntryStates[];         /* GtkEntry's frame and text */
extern const Ttk_StateTable LumoVex_EntryHintStates[];     /* the same with "state-hint" */
extern const Ttk_StateTable LumoVex_WidgetStates[];        /* a frame, a list: sensitive or not */
extern const Ttk_StateTable LumoVex_TreeRowStates[];       /* a tree view's cells */
extern const Ttk_StateTable LumoVex_StepperStates[];       /* GtkRange's steppers */
extern const Ttk_StateTable LumoVex_SliderStates[];        /* GtkRange's slider */
extern const Ttk_StateTable LumoVex_RangeTroughStates[];   /* GtkRange's trough */
extern const Ttk_StateTable LumoVex_ProgressTroughStates[];/* GtkProgressBar's trough */
extern const Ttk_StateTable LumoVex_ProgressBarStates[];   /* GtkProgressBar's bar */
extern const Ttk_StateTable LumoVex_SashStates[];          /* GtkPaned's handle */
extern const Ttk_StateTable LumoVex_TabStates[];           /* GtkNotebook's tabs */
extern const Ttk_StateTable LumoVex_SpinArrowStates[];     /* GtkSpinButton's arrow panels */

#endif
