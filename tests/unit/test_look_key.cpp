// The look key a describe step writes: named fields, a fixed capacity, and
// a key that cannot hold everything its paint reads is never a cache key.
#include <gtest/gtest.h>

#include <cstring>

#include "gtk2/lumoVex_FrameLook.h"

namespace {

LumoVex_LookKey KeyOf(int count, double last) {
    LumoVex_LookKey key;
    LumoVex_KeyClear(&key);
    for (int i = 0; i < count; i++) {
        LumoVex_KeyAdd(&key, (LumoVex_KeyField)(LUMOVEX_KEY_BOX_X + i),
                       i + 1 == count ? last : 1.0 + i);
    }
    return key;
}

struct FillCase {
    int count;
    bool holds;
};

class KeyFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(KeyFill, HoldsWhatFitsAndRefusesTheRest) {
    const FillCase &c = GetParam();
    LumoVex_LookKey key = KeyOf(c.count, 9.0);
    EXPECT_EQ(LumoVex_KeyHolds(&key) != 0, c.holds);
    EXPECT_LE(key.count, LUMOVEX_KEY_CAPACITY);
}

INSTANTIATE_TEST_SUITE_P(Counts, KeyFill,
                         ::testing::Values(FillCase{0, true}, FillCase{1, true},
                                           FillCase{LUMOVEX_KEY_CAPACITY, true},
                                           FillCase{LUMOVEX_KEY_CAPACITY + 1, false},
                                           FillCase{LUMOVEX_KEY_CAPACITY + 3, false}));

// Two draws whose paints differ only in the input past the capacity: a key
// that kept what fitted would be the same memory for both, and the second
// draw would be shown the first one's picture.
TEST(LookKey, InputsPastTheCapacityDoNotMakeOneKey) {
    LumoVex_LookKey first = KeyOf(LUMOVEX_KEY_CAPACITY + 1, 10.0);
    LumoVex_LookKey second = KeyOf(LUMOVEX_KEY_CAPACITY + 1, 20.0);
    bool sameMemory = memcmp(&first, &second, sizeof first) == 0;
    EXPECT_FALSE(sameMemory && LumoVex_KeyHolds(&first) && LumoVex_KeyHolds(&second));
    EXPECT_FALSE(LumoVex_KeyHolds(&first));
}

// The same value under another name is another look (a box at x 3 is not a
// box at y 3), and the same fields written alike are equal memory.
TEST(LookKey, ComparesFieldNamesAndValues) {
    LumoVex_LookKey a, b, c;
    LumoVex_KeyClear(&a);
    LumoVex_KeyClear(&b);
    LumoVex_KeyClear(&c);
    LumoVex_KeyAdd(&a, LUMOVEX_KEY_BOX_X, 3.0);
    LumoVex_KeyAdd(&b, LUMOVEX_KEY_BOX_Y, 3.0);
    LumoVex_KeyAdd(&c, LUMOVEX_KEY_BOX_X, 3.0);
    EXPECT_NE(memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(memcmp(&a, &c, sizeof a), 0);
}

// The frame asks for a look only through LumoVex_LookOf: a key that
// overflowed gives none, so nothing is copied or kept for that draw.
TEST(LookKey, AnOverflowedKeyGivesNoLook) {
    LumoVex_Paint paint;
    memset(&paint, 0, sizeof paint);
    paint.lookKey = KeyOf(LUMOVEX_KEY_CAPACITY + 1, 1.0);
    LumoVex_ElementLook element;
    memset(&element, 0, sizeof element);
    LumoVex_Look look;
    EXPECT_EQ(LumoVex_LookOf(paint, element, &look), 0);
}

}  // namespace
