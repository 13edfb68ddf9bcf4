#pragma once

#include <array>

// A game's runs by inning: nine regular innings and up to three extra ones.
struct BattleResultSetForRound {
    static constexpr int RegularInnings = 9;
    static constexpr int Columns = 12;
    static constexpr int NotPlayed = -1;
    using Innings = std::array<int, Columns>;

    Innings HomeList{};
    Innings AwayList{};

    // The match engine measures an appearance by a clock. This is the same share of the innings, and at least one.
    int InningsOf(int battleTime) const;
};

// The match engine knows only the totals, so the innings are made up, differently at every call.
BattleResultSetForRound FakeAllotGoal(int homeRuns, int awayRuns);
