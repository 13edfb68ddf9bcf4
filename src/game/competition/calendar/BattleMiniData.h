#pragma once

#include <cstdint>

#include "game/config/GameConst.h"

// One fixture: its two clubs, its day and, once played, its result.
struct BattleMiniData {
    int LeagueType = BattleType::LEAGUE;
    int BattleID = 0;
    int HomeId = 0;
    int AwayId = 0;
    int HomeGoal = 0;
    int AwayGoal = 0;
    std::int64_t Time = 0;
    bool InShootoutTime = false;
    int State = BattleState::INIT;
    // The sides' places, from 1, in the season's draw or in the bracket of a playoff phase.
    int HomeIndex = 0;
    int AwayIndex = 0;

    void BattleEnd(int homeGoal, int awayGoal, bool inShootoutTime);
    bool Involves(int clubId) const { return HomeId == clubId || AwayId == clubId; }
    bool CheckUserIn() const;
    bool CheckSameUserLeague() const;
    bool CheckClub() const;
};
