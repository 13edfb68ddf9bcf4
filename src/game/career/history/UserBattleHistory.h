/*
 * Holds the record of one match that UserBattleManager stores, counts and saves. Team figures are
 * kept per side, the player's own beside them, and Fields lists the members by name.
 */
#pragma once

#include <tuple>

#include "engine/Field.h"

class PlayerBattle;

// A finished match. The player's own figures stay 0 when he was on neither side.
struct UserBattleHistory {
    // The history list needs it, because shrinking a vector with resize requires a default
    // constructor.
    UserBattleHistory() = default;
    explicit UserBattleHistory(const PlayerBattle& battle);

    int BattleId = 0;
    int SeasonId = 0;
    int LeagueId = 0;
    // Stays 0 for a match without the player, so a filter by his club's id passes over it.
    int UserClubId = 0;
    double UserScore = 0;
    int UserBattleState = 0;
    bool Mvp = false;
    int Goal = 0;
    int HomeClubId = 0;
    int AwayClubId = 0;
    int HomeGoal = 0;
    int AwayGoal = 0;
    int HomeBattleResultType = 0;
    int AwayBattleResultType = 0;

    bool IsPlaying() const;

    // Names each data member; a new one needs an entry here to be seen by code that walks the
    // list.
    static constexpr auto Fields = std::tuple{
        Field{"BattleId", &UserBattleHistory::BattleId},
        Field{"SeasonId", &UserBattleHistory::SeasonId},
        Field{"LeagueId", &UserBattleHistory::LeagueId},
        Field{"UserClubId", &UserBattleHistory::UserClubId},
        Field{"UserScore", &UserBattleHistory::UserScore},
        Field{"UserBattleState", &UserBattleHistory::UserBattleState},
        Field{"Mvp", &UserBattleHistory::Mvp},
        Field{"Goal", &UserBattleHistory::Goal},
        Field{"HomeClubId", &UserBattleHistory::HomeClubId},
        Field{"AwayClubId", &UserBattleHistory::AwayClubId},
        Field{"HomeGoal", &UserBattleHistory::HomeGoal},
        Field{"AwayGoal", &UserBattleHistory::AwayGoal},
        Field{"HomeBattleResultType", &UserBattleHistory::HomeBattleResultType},
        Field{"AwayBattleResultType", &UserBattleHistory::AwayBattleResultType},
    };
};
