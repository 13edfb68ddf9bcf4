/*
 * Checks the random side of a match: goals from the two strengths, the penalty shootout and the
 * box score figures. Goal tables are compared draw by draw with a copy of the random source, while
 * shootouts and figures are judged by rules and ranges over many draws. Seeds are fixed, so a
 * failure repeats.
 */
#include "game/competition/match/GoalHelp.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/competition/match/PlayerBattleClub.h"

namespace {

using Weights = std::map<int, int>;

// Replays each draw on a twin of the random source, so the table must match weight for weight.
void ExpectDrawsFrom(double atk, double def, const Weights& weights) {
    int total = 0;
    for (const auto& [goals, weight] : weights) total += weight;

    engine::Random::Seed(7);
    for (int draw = 0; draw < 5000; ++draw) {
        // The twin is a copy taken before the call, so it sees the same next number without using
        // it up.
        auto twin = engine::Random::Source();
        // The point walks down the weights in order of goals. With 350 for 0 goals and 150 for 1,
        // point 350 gives 0 goals, and 351 leaves 1 and moves on to 1 goal.
        int point = twin.Range(1, total + 1);
        auto expected = weights.begin();
        while ((point -= expected->second) > 0) ++expected;
        ASSERT_EQ(GoalHelp::CalculateGoal(atk, def), expected->first) << atk << " against " << def;
    }
}

Weights WithRouts(Weights weights, int weight) {
    for (int goals = 11; goals <= 20; ++goals) weights[goals] = weight;
    return weights;
}

TEST(GoalHelp, EachGearStartsAtItsRatio) {
    // The strengths sit exactly on the ratios 2, 1.5, 1.2, 1 and 0.5, which must already count for
    // the table that starts there.
    ExpectDrawsFrom(200, 100, WithRouts({{7, 510}, {8, 300}, {9, 300}, {10, 150}}, 15));
    ExpectDrawsFrom(150, 100, {{2, 260}, {3, 200}, {4, 150}, {5, 75}, {6, 75}, {7, 15}});
    ExpectDrawsFrom(120, 100, {{1, 210}, {2, 210}, {3, 200}, {4, 200}, {5, 120}, {6, 120}});
    ExpectDrawsFrom(100, 100, {{0, 150}, {1, 150}, {2, 100}, {3, 100}, {4, 60}});
    ExpectDrawsFrom(50, 100, {{0, 350}, {1, 150}, {2, 30}, {3, 15}});
}

TEST(GoalHelp, ExtremeStrengthsDropTheirEntries) {
    ExpectDrawsFrom(1000, 100, WithRouts({{8, 300}, {9, 1500}, {10, 750}}, 75));
    ExpectDrawsFrom(0, 100, {{0, 500}});
    // No defence gives 8 goals, even when the attack is 0 as well, so the ratio is never a
    // problem.
    ExpectDrawsFrom(100, 0, {{8, 300}});
    ExpectDrawsFrom(0, 0, {{8, 300}});
}

TEST(GoalHelp, AShootoutEndsAsSoonAsItIsDecided) {
    engine::Random::Seed(1);
    for (int series = 0; series < 500; ++series) {
        const auto attempts = GoalHelp::ShootoutResult();
        int scored[2] = {0, 0};
        int left[2] = {5, 5};
        for (std::size_t i = 0; i < attempts.size(); ++i) {
            scored[i % 2] += attempts[i];
            --left[i % 2];
            // A side has won once its lead is more than the other can still score. At 3 to 0 after
            // three attempts each, 3 > 0 + 2 ends the series; one attempt earlier 3 > 0 + 3 did
            // not.
            const bool decided = scored[0] > scored[1] + left[1] || scored[1] > scored[0] + left[0];
            ASSERT_EQ(decided, i + 1 == attempts.size());
        }
    }
}

TEST(BoxScore, FiguresCoverTheirRanges) {
    struct Case {
        int goals, gap;
        std::pair<int, int> ab, h, hr, e, k, sb;
    };
    engine::Random::Seed(1);
    for (const Case& c : {Case{0, -5, {1, 20}, {0, 14}, {0, 0}, {0, 3}, {0, 5}, {0, 2}},
                          Case{1, -4, {2, 11}, {2, 2}, {0, 0}, {0, 1}, {0, 8}, {0, 1}},
                          Case{6, 5, {12, 26}, {7, 12}, {0, 5}, {0, 0}, {0, 8}, {0, 1}}}) {
        using Data = BattleResultSetForData;
        // Takes a pointer to one figure and returns the smallest and largest value seen. Both ends
        // must really turn up, which is why it draws so often.
        const auto rangeOf = [&](int Data::*figure) {
            std::set<int> seen;
            for (int draw = 0; draw < 5000; ++draw) seen.insert(Data::Draw(c.goals, c.gap).*figure);
            return std::pair(*seen.begin(), *seen.rbegin());
        };
        SCOPED_TRACE(c.goals);
        EXPECT_EQ(rangeOf(&Data::AB), c.ab);
        EXPECT_EQ(rangeOf(&Data::H), c.h);
        EXPECT_EQ(rangeOf(&Data::HR), c.hr);
        EXPECT_EQ(rangeOf(&Data::E), c.e);
        EXPECT_EQ(rangeOf(&Data::K), c.k);
        EXPECT_EQ(rangeOf(&Data::SB), c.sb);
    }
}

}  // namespace
