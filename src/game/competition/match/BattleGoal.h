#pragma once

#include <tuple>

#include "engine/Field.h"

// A side's runs by period. The match engine books every run under SecondHalfGoal.
struct BattleGoal {
    int FirstHalfGoal = 0;
    int SecondHalfGoal = 0;
    int ExtraTimeGoal = 0;
    int ShootoutGoal = 0;

    int GetBattleGoalWithoutExtra() const { return FirstHalfGoal + SecondHalfGoal; }
    int GetBattleGoal() const { return GetBattleGoalWithoutExtra() + ExtraTimeGoal; }
    int GetTotal() const { return GetBattleGoal() + ShootoutGoal; }

    void SetGoal(int goal) { SecondHalfGoal = goal; }
    void DebugGoal(int count) { SecondHalfGoal += count; }
    void ClearGoal() { FirstHalfGoal = SecondHalfGoal = ExtraTimeGoal = 0; }

    static constexpr auto Fields = std::tuple{
        Field{"FirstHalfGoal", &BattleGoal::FirstHalfGoal},
        Field{"SecondHalfGoal", &BattleGoal::SecondHalfGoal},
        Field{"ExtraTimeGoal", &BattleGoal::ExtraTimeGoal},
        Field{"ShootoutGoal", &BattleGoal::ShootoutGoal},
    };
};

// Who scored a run, and when; both -1 when nobody did.
struct BattleGoalInfo {
    int playerId = -1;
    int goalTime = -1;
};

// One attempt of a shoot-out; Result is 1 when it scored.
struct ShootoutResult {
    int PlayerId = 0;
    int Result = 0;
};
