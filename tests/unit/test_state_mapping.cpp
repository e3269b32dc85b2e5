// Ttk state to GTK state/shadow mapping, one state table per part.
#include <gtest/gtest.h>

#include "gtk2/lumoVex_PartStates.h"

namespace {

struct Case {
    const Ttk_StateTable *table;
    unsigned ttk;
    GtkStateType state;
    GtkShadowType shadow;
};

const Ttk_StateTable *const BUTTONS = LumoVex_ButtonStates;
const Ttk_StateTable *const ENTRY = LumoVex_EntryStates;
const Ttk_StateTable *const SLIDER = LumoVex_SliderStates;
const Ttk_StateTable *const STEPPERS = LumoVex_StepperStates;
const Ttk_StateTable *const TROUGH = LumoVex_RangeTroughStates;
const Ttk_StateTable *const SASH = LumoVex_SashStates;
const Ttk_StateTable *const TABS = LumoVex_TabStates;
const Ttk_StateTable *const SIDE_BUTTON = LumoVex_SideButtonStates;
const Ttk_StateTable *const TOGGLE = LumoVex_ToggleStates;
const Ttk_StateTable *const ENTRY_HINT = LumoVex_EntryHintStates;
const Ttk_StateTable *const WIDGET = LumoVex_WidgetStates;
const Ttk_StateTable *const SPIN_ARROWS = LumoVex_SpinArrowStates;

const unsigned P = TTK_STATE_PRESSED, D = TTK_STATE_DISABLED, R = TTK_STATE_READONLY,
               S = TTK_STATE_SELECTED, A = TTK_STATE_ACTIVE, F = TTK_STATE_FOCUS;

class FamilyRules : public ::testing::TestWithParam<Case> {};

TEST_P(FamilyRules, MapsStateAndShadow) {
    const Case &c = GetParam();
    GtkStateType state = (GtkStateType)99;
    GtkShadowType shadow = (GtkShadowType)99;
    LumoVex_PartState(c.table, c.ttk, state, shadow);
    EXPECT_EQ(c.state, state) << "table " << c.table << " ttk " << c.ttk;
    EXPECT_EQ(c.shadow, shadow) << "table " << c.table << " ttk " << c.ttk;
    EXPECT_EQ(c.state, LumoVex_PartGtkState(c.table, c.ttk));
}

const Ttk_StateTable *const INDICATOR = LumoVex_IndicatorStates;
const Ttk_StateTable *const PROGRESS_TROUGH = LumoVex_ProgressTroughStates;
const Ttk_StateTable *const PROGRESS_BAR = LumoVex_ProgressBarStates;
const unsigned X = TTK_STATE_ALTERNATE;

// Each family in the conditions GTK's own widget can be in, with the state
// and shadow that widget paints itself with.
const Case gtkWidgets[] = {
    // GtkButton: held down is active and in; focus changes nothing
    {BUTTONS, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {BUTTONS, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {BUTTONS, P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {BUTTONS, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {BUTTONS, F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {BUTTONS, F | A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {BUTTONS, F | P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {BUTTONS, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {BUTTONS, D | P, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {BUTTONS, R, GTK_STATE_NORMAL, GTK_SHADOW_OUT},  // read-only combobox's button
    {BUTTONS, R | A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {BUTTONS, X, GTK_STATE_NORMAL, GTK_SHADOW_OUT},  // -default active
    // GtkToggleButton that is on: stays in, prelit under the pointer
    {BUTTONS, S, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {BUTTONS, S | A, GTK_STATE_PRELIGHT, GTK_SHADOW_IN},
    {BUTTONS, S | P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {BUTTONS, S | D, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    // check and radio indicators: state from the pointer, shadow from the value
    {INDICATOR, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {INDICATOR, S, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {INDICATOR, X, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN},
    {INDICATOR, X | S, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN},  // inconsistent wins
    {INDICATOR, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {INDICATOR, A | S, GTK_STATE_PRELIGHT, GTK_SHADOW_IN},
    {INDICATOR, A | X, GTK_STATE_PRELIGHT, GTK_SHADOW_ETCHED_IN},
    {INDICATOR, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},  // not on until released
    {INDICATOR, P | A | S, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {INDICATOR, P | X, GTK_STATE_ACTIVE, GTK_SHADOW_ETCHED_IN},
    {INDICATOR, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {INDICATOR, D | S, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {INDICATOR, D | X, GTK_STATE_INSENSITIVE, GTK_SHADOW_ETCHED_IN},
    {INDICATOR, F | S, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    // GtkEntry: normal or insensitive, always in; read-only is not insensitive
    {ENTRY, 0, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY, F, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY, R, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY, R | F, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY, A, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {ENTRY, D | R, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    // GtkRange's slider
    {SLIDER, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {SLIDER, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {SLIDER, P, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {SLIDER, F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {SLIDER, D | A, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    // GtkRange's steppers
    {STEPPERS, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {STEPPERS, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {STEPPERS, P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {STEPPERS, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {STEPPERS, F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {STEPPERS, R, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {STEPPERS, D | P, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    // GtkRange's trough: active while sensitive
    {TROUGH, 0, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {TROUGH, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {TROUGH, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {TROUGH, D | P, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    // GtkProgressBar: fixed states
    {PROGRESS_TROUGH, 0, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {PROGRESS_TROUGH, D, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {PROGRESS_BAR, 0, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {PROGRESS_BAR, D | A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    // GtkPaned's handle: focus changes nothing
    {SASH, 0, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {SASH, A, GTK_STATE_PRELIGHT, GTK_SHADOW_NONE},
    {SASH, F, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {SASH, F | A, GTK_STATE_PRELIGHT, GTK_SHADOW_NONE},
    {SASH, P, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {SASH, D | A, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    // GtkNotebook's tabs: current page normal, the others active, no prelight
    {TABS, S, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {TABS, S | F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {TABS, S | A, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {TABS, 0, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {TABS, A, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {TABS, F, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {TABS, D | S, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    // a combo box entry's toggle button: pointer and press only; held down
    // it is in even while insensitive
    {SIDE_BUTTON, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {SIDE_BUTTON, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {SIDE_BUTTON, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {SIDE_BUTTON, S | A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},  // not a toggle that stays on
    {SIDE_BUTTON, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {SIDE_BUTTON, D | P, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {SIDE_BUTTON, F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    // a check button's own state: prelit under the pointer, also held down
    {TOGGLE, 0, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_OUT},
    {TOGGLE, A, GTK_STATE_PRELIGHT, GTK_SHADOW_ETCHED_OUT},
    {TOGGLE, P | A, GTK_STATE_PRELIGHT, GTK_SHADOW_ETCHED_OUT},
    {TOGGLE, P, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_OUT},
    {TOGGLE, S, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_OUT},
    {TOGGLE, D | A, GTK_STATE_INSENSITIVE, GTK_SHADOW_ETCHED_OUT},
    // an entry whose theme sets "state-hint": focus wins, even over disabled
    {ENTRY_HINT, 0, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY_HINT, F, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {ENTRY_HINT, F | D, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {ENTRY_HINT, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {ENTRY_HINT, R | A, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    // a frame, a scrolled window: the widget's sensitivity alone
    {WIDGET, 0, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {WIDGET, A | P | S | F, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {WIDGET, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    // GtkSpinButton's arrow panels
    {SPIN_ARROWS, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {SPIN_ARROWS, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {SPIN_ARROWS, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {SPIN_ARROWS, F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {SPIN_ARROWS, D | P, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
};
INSTANTIATE_TEST_SUITE_P(GtkWidgets, FamilyRules, ::testing::ValuesIn(gtkWidgets));

// Every part with a shadow answers every combination of the Ttk bits with
// one (no row of another part's leaks in), and focus never changes the
// answer.
TEST(StateTable, EveryFamilyAnswersEveryStateAndIgnoresFocus) {
    const Ttk_StateTable *const families[] = {BUTTONS, INDICATOR, ENTRY, SLIDER, STEPPERS,
                                              TROUGH, PROGRESS_TROUGH, PROGRESS_BAR, TABS,
                                              SIDE_BUTTON, TOGGLE, SPIN_ARROWS};
    const unsigned bits[] = {A, D, P, S, X, R, TTK_STATE_BACKGROUND, TTK_STATE_INVALID};
    for (const Ttk_StateTable *family : families) {
        for (unsigned combo = 0; combo < (1u << 8); combo++) {
            unsigned ttk = 0;
            for (int i = 0; i < 8; i++) {
                if (combo & (1u << i)) ttk |= bits[i];
            }
            GtkStateType state, focusedState;
            GtkShadowType shadow, focusedShadow;
            LumoVex_PartState(family, ttk, state, shadow);
            LumoVex_PartState(family, ttk | F, focusedState, focusedShadow);
            ASSERT_NE(GTK_SHADOW_NONE, shadow) << "family " << family << " ttk " << ttk;
            ASSERT_EQ(state, focusedState) << "family " << family << " ttk " << ttk;
            ASSERT_EQ(shadow, focusedShadow) << "family " << family << " ttk " << ttk;
        }
    }
}

// The walk is Ttk_StateTableLookup's: the first row whose on bits are set
// and off bits clear, else the last row (neither bits), which also ends a
// table early; the index holds both the state and the shadow.
TEST(StateTable, WalkedInOrderAsTtkWalksIt) {
    const Ttk_StateTable table[] = {
        {LUMOVEX_GTK_LOOK(GTK_STATE_SELECTED, GTK_SHADOW_ETCHED_IN), A, D},
        {LUMOVEX_GTK_LOOK(GTK_STATE_PRELIGHT, GTK_SHADOW_IN), A | S, 0},
        {LUMOVEX_GTK_LOOK(GTK_STATE_ACTIVE, GTK_SHADOW_OUT), A, 0},
        {LUMOVEX_GTK_LOOK(GTK_STATE_INSENSITIVE, GTK_SHADOW_ETCHED_OUT), 0, 0},
        {LUMOVEX_GTK_LOOK(GTK_STATE_NORMAL, GTK_SHADOW_IN), D, 0},  // past the end
    };
    struct {
        unsigned ttk;
        GtkStateType state;
        GtkShadowType shadow;
    } walks[] = {
        {A, GTK_STATE_SELECTED, GTK_SHADOW_ETCHED_IN},       // first row
        {A | S, GTK_STATE_SELECTED, GTK_SHADOW_ETCHED_IN},   // first match wins
        {A | S | D, GTK_STATE_PRELIGHT, GTK_SHADOW_IN},      // off bit fails row 1
        {A | D, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
        {D, GTK_STATE_INSENSITIVE, GTK_SHADOW_ETCHED_OUT},   // the end row answers
        {0, GTK_STATE_INSENSITIVE, GTK_SHADOW_ETCHED_OUT},
    };
    for (const auto &walk : walks) {
        GtkStateType state;
        GtkShadowType shadow;
        LumoVex_PartState(table, walk.ttk, state, shadow);
        EXPECT_EQ(walk.state, state) << "ttk " << walk.ttk;
        EXPECT_EQ(walk.shadow, shadow) << "ttk " << walk.ttk;
    }
}

}  // namespace
