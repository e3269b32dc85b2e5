// Ttk state to GTK state/shadow mapping, per element family.
#include <gtest/gtest.h>

#include "lumoVex_Utilities.h"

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

// One row per single Ttk bit and family, then the precedence cases.
const Case singleBits[] = {
    // buttons, entry and slider answer alike
    {BUTTONS, P, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {BUTTONS, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {BUTTONS, R, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {BUTTONS, S, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {BUTTONS, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {BUTTONS, F, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {BUTTONS, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {ENTRY, P, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {ENTRY, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {ENTRY, F, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {SLIDER, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {SLIDER, S, GTK_STATE_NORMAL, GTK_SHADOW_IN},
    {SLIDER, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    // steppers
    {STEPPERS, P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {STEPPERS, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {STEPPERS, R, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {STEPPERS, S, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {STEPPERS, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {STEPPERS, F, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {STEPPERS, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    // trough: pressed alone decides
    {TROUGH, P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {TROUGH, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {TROUGH, A, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {TROUGH, 0, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {TROUGH, P | D, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    // sash
    {SASH, P, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    {SASH, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    {SASH, R, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    {SASH, A, GTK_STATE_PRELIGHT, GTK_SHADOW_NONE},
    {SASH, F, GTK_STATE_SELECTED, GTK_SHADOW_NONE},
    {SASH, 0, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    // tabs
    {TABS, P, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {TABS, D, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {TABS, R, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    {TABS, S, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {TABS, A, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},
    {TABS, F, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
    {TABS, 0, GTK_STATE_ACTIVE, GTK_SHADOW_OUT},
};
INSTANTIATE_TEST_SUITE_P(SingleBits, FamilyRules, ::testing::ValuesIn(singleBits));

const Case precedence[] = {
    {BUTTONS, P | D, GTK_STATE_NORMAL, GTK_SHADOW_IN},       // pressed before disabled
    {BUTTONS, A | F, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT},    // active before focus
    {BUTTONS, D | A, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT}, // disabled before active
    {STEPPERS, D | P, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},// disabled before pressed
    {STEPPERS, P | A, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {SASH, F | A, GTK_STATE_SELECTED, GTK_SHADOW_NONE},      // focus before active
    {SASH, D | F, GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE},
    {TABS, S | A, GTK_STATE_NORMAL, GTK_SHADOW_OUT},         // selected before active
    {TABS, D | S, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT},
    // two family bits: the first family in order decides
    {LUMOVEX_SECTION_STEPPERS | LUMOVEX_SECTION_BUTTONS, P, GTK_STATE_ACTIVE, GTK_SHADOW_IN},
    {LUMOVEX_SECTION_BUTTONS | LUMOVEX_SECTION_TROUGH, 0, GTK_STATE_NORMAL, GTK_SHADOW_OUT},
    {LUMOVEX_SECTION_TROUGH | LUMOVEX_SECTION_SASH, 0, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN},
    {LUMOVEX_SECTION_SASH | LUMOVEX_SECTION_TABS, 0, GTK_STATE_NORMAL, GTK_SHADOW_NONE},
    // no family bit: the built-in table, first matching row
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
