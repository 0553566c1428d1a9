#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <set>

using eng::Random;

TEST(RandomRanges, WholeNumbersReachBothEnds) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(4, 5);
        ASSERT_TRUE(v == 4 || v == 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 2u);
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-8, 7);
        ASSERT_GE(v, -8);
        ASSERT_LE(v, 7);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.contains(-8) && seen.contains(7));
    EXPECT_EQ(r.range(3, 3), 3);
}

TEST(RandomRanges, FloatsStayInsideAndTheSeedRepeats) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        float v = a.range(3.0f, 6.0f);
        ASSERT_GE(v, 3.0f);
        ASSERT_LE(v, 6.0f);
        ASSERT_EQ(v, b.range(3.0f, 6.0f));
    }
    Random c(8);
    EXPECT_NE(Random(7).nextU32(), c.nextU32());
}
