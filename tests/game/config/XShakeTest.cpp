/*
 * Checks random draws by their limits and frequencies: ranges, percentages and the weighted
 * bucket. Sets of many draws show which results can occur, and counts over many draws show how
 * often. One test compares generator states instead, to prove that a certain result uses up no
 * random number.
 */
#include "game/config/XShake.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/Random.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using XShakeTest = EngineTest;

TEST_F(XShakeTest, BothBoundsAreIncludedInEitherOrder) {
    std::set<int> between;
    std::set<int> upTo;
    for (int i = 0; i < 200; ++i) {
        between.insert(XShake::GetPointBetween(7, 3));
        upTo.insert(XShake::GetPoint(2));
    }
    EXPECT_THAT(between, ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(upTo, ElementsAre(0, 1, 2));
}

TEST_F(XShakeTest, ACertainOutcomeDrawsNothing) {
    // This must be a copy, which auto makes even from a reference. If any call below drew a
    // number, the two generators would differ at the last line.
    auto untouched = engine::Random::Source();

    EXPECT_EQ(XShake::GetPointBetween(5, 5), 5);
    EXPECT_EQ(XShake::GetPoint(-1), 0);
    EXPECT_FALSE(XShake::PercentageResult(0));
    EXPECT_TRUE(XShake::PercentageResult(100));
    EXPECT_EQ(XShakeBucket<int>().GetOne(), 0);

    EXPECT_EQ(engine::Random::Source().Next(), untouched.Next());
}

TEST_F(XShakeTest, DrawsFollowTheirOdds) {
    XShakeBucket<int> bucket;
    // The weight comes first, then the item. Weights 1 and 3 give item 1 in three of four draws,
    // hence 15,000, and a single draw of the item with negative weight would add 1000 and break
    // the limit.
    bucket.AddItem(1, 0);
    bucket.AddItem(-3, 1000);
    bucket.AddItem(3, 1);
    int heavy = 0;
    int rare = 0;
    for (int i = 0; i < 20'000; ++i) {
        heavy += bucket.GetOne();
        rare += XShake::PercentageResult(1);
    }
    EXPECT_NEAR(heavy, 15'000, 300);
    EXPECT_NEAR(rare, 200, 60);
}

TEST_F(XShakeTest, GetNTakesEachItemOnceAndPutsThemBack) {
    XShakeBucket<char> bucket;
    // Each letter is its own weight, 97 to 99, so the odds are nearly equal.
    for (const char item : {'a', 'b', 'c'}) bucket.AddItem(item, item);

    for (int i = 0; i < 20; ++i) EXPECT_THAT(bucket.GetN(5), testing::UnorderedElementsAre('a', 'b', 'c'));
    EXPECT_EQ(bucket.GetN(2).size(), 2u);
    EXPECT_TRUE(bucket.GetN(0).empty());
}

}  // namespace
