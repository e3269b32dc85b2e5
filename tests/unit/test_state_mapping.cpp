// Ttk state to GTK state/shadow mapping, per element family.
#include <gtest/gtest.h>

#include "lumoVex_States.h"

namespace {

struct Case {
    unsigned sections;
    unsigned ttk;
    GtkStateType state;
    GtkShadowType shadow;
};

const unsigned BUTTONS = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS;
const unsigned ENTRY = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_ENTRY;
const unsigned SLIDER = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_SLIDER;
const unsigned STEPPERS = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_STEPPERS;
const unsigned TROUGH = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_TROUGH;
const unsigned SASH = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_SASH;
const unsigned TABS = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_TABS;

const unsigned P = TTK_STATE_PRESSED, D = TTK_STATE_DISABLED, R = TTK_STATE_READONLY,
               S = TTK_STATE_SELECTED, A = TTK_STATE_ACTIVE, F = TTK_STATE_FOCUS;

class FamilyRules : public ::testing::TestWithParam<Case> {};

TEST_P(FamilyRules, MapsStateAndShadow) {
    const Case &c = GetParam();
    GtkStateType state = (GtkStateType)99;
    GtkShadowType shadow = (GtkShadowType)99;
    int value = LumoVex_StateShadowTableLookup(NULL, c.ttk, state, shadow, c.sections);
    EXPECT_EQ(c.state, state) << "sections " << c.sections << " ttk " << c.ttk;
    EXPECT_EQ(c.shadow, shadow) << "sections " << c.sections << " ttk " << c.ttk;
    EXPECT_EQ(0, value);
}

const unsigned INDICATOR = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_INDICATOR;
const unsigned PROGRESS_TROUGH = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_PROGRESS_TROUGH;
const unsigned PROGRESS_BAR = LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_PROGRESS_BAR;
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
};
INSTANTIATE_TEST_SUITE_P(GtkWidgets, FamilyRules, ::testing::ValuesIn(gtkWidgets));

const Case precedence[] = {
    // two family bits: the first family in the table's order decides
    {LUMOVEX_SECTION_STEPPERS | LUMOVEX_SECTION_BUTTONS, P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {LUMOVEX_SECTION_BUTTONS | LUMOVEX_SECTION_INDICATOR, S, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {LUMOVEX_SECTION_INDICATOR | LUMOVEX_SECTION_ENTRY, S, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {LUMOVEX_SECTION_BUTTONS | LUMOVEX_SECTION_TROUGH, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {LUMOVEX_SECTION_TROUGH | LUMOVEX_SECTION_SASH, 0, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {LUMOVEX_SECTION_SASH | LUMOVEX_SECTION_TABS, 0, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    // no family bit: one state per Ttk bit, first matching row
    {LUMOVEX_SECTION_ALL, A | D, GTK_STATE_ACTIVE, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, F, GTK_STATE_PRELIGHT, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, P, GTK_STATE_SELECTED, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, TTK_STATE_INVALID, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, R, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, TTK_STATE_USER1, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {LUMOVEX_SECTION_ALL, 0, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    // neither a family bit nor ALL: no row matches
    {0, A | D | F, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
};
INSTANTIATE_TEST_SUITE_P(Precedence, FamilyRules, ::testing::ValuesIn(precedence));

// Every family answers every combination of the Ttk bits it reads (none
// falls through to the one-state-per-bit rows, whose shadow is NONE), and
// focus never changes the answer.
TEST(StateTable, EveryFamilyAnswersEveryStateAndIgnoresFocus) {
    const unsigned families[] = {BUTTONS, INDICATOR, ENTRY, SLIDER, STEPPERS, TROUGH,
                                 PROGRESS_TROUGH, PROGRESS_BAR, TABS};
    const unsigned bits[] = {A, D, P, S, X, R, TTK_STATE_BACKGROUND, TTK_STATE_INVALID};
    for (unsigned family : families) {
        for (unsigned combo = 0; combo < (1u << 8); combo++) {
            unsigned ttk = 0;
            for (int i = 0; i < 8; i++) {
                if (combo & (1u << i)) ttk |= bits[i];
            }
            GtkStateType state, focusedState;
            GtkShadowType shadow, focusedShadow;
            LumoVex_StateShadowTableLookup(NULL, ttk, state, shadow, family);
            LumoVex_StateShadowTableLookup(NULL, ttk | F, focusedState, focusedShadow, family);
            ASSERT_NE(GTK_SHADOW_NONE, shadow) << "family " << family << " ttk " << ttk;
            ASSERT_EQ(state, focusedState) << "family " << family << " ttk " << ttk;
            ASSERT_EQ(shadow, focusedShadow) << "family " << family << " ttk " << ttk;
        }
    }
}

TEST(StateTable, CallerTableIsWalkedInOrderAndItsValueReturned) {
    const LumoVex_StateTable table[] = {
        {GTK_STATE_SELECTED, GTK_SHADOW_ETCHED_IN, 7, TTK_STATE_ACTIVE, TTK_STATE_DISABLED, 0x02},
        {GTK_STATE_PRELIGHT, GTK_SHADOW_IN, 5, TTK_STATE_ACTIVE, 0, 0x04},
        {GTK_STATE_ACTIVE, GTK_SHADOW_OUT, 3, 0, 0, 0x02},
        {0, 0, 0, 0, 0, 0},
    };
    GtkStateType state;
    GtkShadowType shadow;
    // row 1: on bit set, off bit clear, section shared
    EXPECT_EQ(7, LumoVex_StateShadowTableLookup(table, A, state, shadow, 0x02));
    EXPECT_EQ(GTK_STATE_SELECTED, state);
    EXPECT_EQ(GTK_SHADOW_ETCHED_IN, shadow);
    // off bit set: row 1 fails, row 3 matches
    EXPECT_EQ(3, LumoVex_StateShadowTableLookup(table, A | D, state, shadow, 0x02));
    EXPECT_EQ(GTK_STATE_ACTIVE, state);
    // section only in row 2
    EXPECT_EQ(5, LumoVex_StateShadowTableLookup(table, A, state, shadow, 0x04));
    EXPECT_EQ(GTK_SHADOW_IN, shadow);
    // no row matches: defaults, 0, and the family bits are not consulted
    EXPECT_EQ(0, LumoVex_StateShadowTableLookup(table, A, state, shadow, 0x80));
    EXPECT_EQ(GTK_STATE_NORMAL, state);
    EXPECT_EQ(GTK_SHADOW_NONE, shadow);
}

}  // namespace
