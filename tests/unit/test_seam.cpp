// The toolkit seam: a Ttk state as request bits and back, and the GTK 2
// back end's part table as the seam's operations see it before GTK is up.
#include <gtest/gtest.h>

#include <set>

#include "gtk2/lumoVex_Gtk2Parts.h"
#include "lumoVex_Seam.h"

namespace {

struct StateCase {
    Ttk_State ttk;
    unsigned seam;  // the request's bits
    Ttk_State back; // what a Ttk-indexed table reads back
};

// Bits the paint reads cross both ways; Ttk's others (hover, invalid,
// user bits) are no part's and are dropped.
const StateCase stateCases[] = {
    {0, 0, 0},
    {TTK_STATE_ACTIVE, LUMOVEX_SEAM_ACTIVE, TTK_STATE_ACTIVE},
    {TTK_STATE_PRESSED | TTK_STATE_SELECTED, LUMOVEX_SEAM_PRESSED | LUMOVEX_SEAM_SELECTED,
     TTK_STATE_PRESSED | TTK_STATE_SELECTED},
    {TTK_STATE_DISABLED | TTK_STATE_ALTERNATE, LUMOVEX_SEAM_DISABLED | LUMOVEX_SEAM_ALTERNATE,
     TTK_STATE_DISABLED | TTK_STATE_ALTERNATE},
    {TTK_STATE_FOCUS | TTK_STATE_READONLY, LUMOVEX_SEAM_FOCUS | LUMOVEX_SEAM_READONLY,
     TTK_STATE_FOCUS | TTK_STATE_READONLY},
    {TTK_STATE_BACKGROUND, LUMOVEX_SEAM_BACKDROP, TTK_STATE_BACKGROUND},
    {TTK_STATE_HOVER | TTK_STATE_INVALID | TTK_STATE_USER1 | TTK_STATE_ACTIVE,
     LUMOVEX_SEAM_ACTIVE, TTK_STATE_ACTIVE},
};

TEST(Seam, StateBitsCrossTheSeam) {
    for (const StateCase &c : stateCases) {
        unsigned seam = LumoVex_SeamState(c.ttk);
        EXPECT_EQ(c.seam, seam) << "ttk " << c.ttk;
        EXPECT_EQ(c.back, LumoVex_TtkStateOf(seam)) << "ttk " << c.ttk;
    }
}

// The bits only the element layer sets (a button's default) stay out of
// the Ttk state a back end's tables read.
TEST(Seam, ButtonDefaultBitsStayOutOfTheTtkState) {
    unsigned seam = LUMOVEX_SEAM_DEFAULT | LUMOVEX_SEAM_CAN_DEFAULT | LUMOVEX_SEAM_FOCUS_VISIBLE |
                    LUMOVEX_SEAM_PRESSED;
    EXPECT_EQ((Ttk_State)TTK_STATE_PRESSED, LumoVex_TtkStateOf(seam));
}

TEST(Seam, RequestCarriesPartStateAndBox) {
    Ttk_Box box = {3, 4, 50, 20};
    LumoVex_SeamRequest request =
        LumoVex_SeamRequestOf(LumoVex_Part::ScaleSlider, TTK_STATE_PRESSED | TTK_STATE_HOVER, box);
    EXPECT_EQ(LumoVex_Part::ScaleSlider, request.part);
    EXPECT_EQ((unsigned)LUMOVEX_SEAM_PRESSED, request.state);
    EXPECT_EQ(3, request.box.x);
    EXPECT_EQ(4, request.box.y);
    EXPECT_EQ(50, request.box.width);
    EXPECT_EQ(20, request.box.height);
    EXPECT_FALSE(request.viewKnown);
    EXPECT_EQ(0, request.band);
}

// A part named twice in the GTK 2 families' tables would be drawn by
// whichever row the index met last.
TEST(Seam, EachPartHasOneGtk2Row) {
    const LumoVex_Gtk2PartRow *const families[] = {
        LumoVex_Gtk2BackgroundParts, LumoVex_Gtk2ButtonParts,     LumoVex_Gtk2CheckRadioParts,
        LumoVex_Gtk2ComboboxParts,   LumoVex_Gtk2EntryParts,      LumoVex_Gtk2LabelframeParts,
        LumoVex_Gtk2MenubuttonParts, LumoVex_Gtk2NotebookParts,   LumoVex_Gtk2PanedParts,
        LumoVex_Gtk2ProgressParts,   LumoVex_Gtk2ScaleParts,      LumoVex_Gtk2ScrollbarParts,
        LumoVex_Gtk2SizeGripParts,   LumoVex_Gtk2SpinboxParts,    LumoVex_Gtk2ToolButtonParts,
        LumoVex_Gtk2TreeviewParts,
    };
    std::set<int> seen;
    for (const LumoVex_Gtk2PartRow *family : families) {
        for (const LumoVex_Gtk2PartRow *row = family; row->part != LumoVex_Part::NoPart; row++) {
            int part = (int)row->part;
            EXPECT_GT(part, 0);
            EXPECT_LT(part, (int)LumoVex_Part::Count);
            EXPECT_TRUE(seen.insert(part).second) << "part " << part << " has two rows";
        }
    }
}

// Before GTK is up only the parts whose sizes are known without it write
// any; these leave what Ttk gave, and nothing is drawn for any part.
TEST(Seam, BeforeGtkNothingIsSizedOrDrawnThatNeedsIt) {
    const LumoVex_Part untouched[] = {
        LumoVex_Part::NoPart,          LumoVex_Part::Button,     LumoVex_Part::ButtonFocus,
        LumoVex_Part::CheckIndicator,  LumoVex_Part::Entry,      LumoVex_Part::ScaleSlider,
        LumoVex_Part::ScrollbarTrough, LumoVex_Part::NotebookTab, LumoVex_Part::TreeHeader,
        LumoVex_Part::SizeGrip,        LumoVex_Part::Count,
    };
    Ttk_Box none = {0, 0, 0, 0};
    for (LumoVex_Part part : untouched) {
        int width = -7, height = -8;
        Ttk_Padding padding = {1, 2, 3, 4};
        LumoVex_SeamSize(NULL, LumoVex_SeamRequestOf(part, 0, none), NULL, &width, &height,
                         &padding);
        EXPECT_EQ(-7, width) << "part " << (int)part;
        EXPECT_EQ(-8, height) << "part " << (int)part;
        EXPECT_EQ(1, padding.left) << "part " << (int)part;
        EXPECT_EQ(4, padding.bottom) << "part " << (int)part;
    }
    Ttk_Box box = {0, 0, 10, 10};
    for (int part = 0; part <= (int)LumoVex_Part::Count; part++) {
        LumoVex_SeamDraw(NULL, LumoVex_SeamRequestOf((LumoVex_Part)part, 0, box), NULL, 0);
        EXPECT_FALSE(LumoVex_SeamCanPaint(NULL));
    }
}

}  // namespace
