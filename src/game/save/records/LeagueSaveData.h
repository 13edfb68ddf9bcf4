/*
 * Describes the saved state of a league as a tree: a league holds at most one current season, a
 * season holds its rounds by key, and a round holds the results of its fixtures. Each level lists
 * its members in Fields, whose order is the stored order. The structs have no logic, so keeping
 * related values consistent is up to the code that fills them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/Field.h"
#include "game/competition/statistics/BattleStatisticsHelper.h"
#include "game/save/Nillable.h"

// The result of one fixture.
struct CourseRoundBattleMiniSaveData {
    int BattleId = 0;
    int HomeGoal = 0;
    int AwayGoal = 0;

    static constexpr auto Fields = std::tuple{
        Field{"BattleId", &CourseRoundBattleMiniSaveData::BattleId},
        Field{"HomeGoal", &CourseRoundBattleMiniSaveData::HomeGoal},
        Field{"AwayGoal", &CourseRoundBattleMiniSaveData::AwayGoal},
    };
};

// One round of a season.
struct CourseRoundSaveData {
    // A bare number here, as in SeasonSaveData: nothing in the record restricts its range.
    int State = 0;
    SaveList<CourseRoundBattleMiniSaveData> BattleList;

    static constexpr auto Fields = std::tuple{
        Field{"State", &CourseRoundSaveData::State},
        Field{"BattleList", &CourseRoundSaveData::BattleList},
    };
};

// The current season of a league.
struct SeasonSaveData {
    int Id = 0;
    int SeasonRound = 0;
    int NowRoundId = 0;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    int State = 0;
    // A new season starts with an empty statistics object and not with a null pointer. Copying a
    // season copies only the pointer, so both copies then change the same statistics.
    std::shared_ptr<BattleStatisticsHelper> StatisticsHelper = std::make_shared<BattleStatisticsHelper>();
    SaveMap<int, int> ClubGrouped;                  // place in the fixture plan -> club id
    // A missing key is therefore a normal state, and a lookup must allow for it.
    SaveMap<int, CourseRoundSaveData> CourseRound;  // without the rounds that have not begun
    // These three start as no list at all, which is distinct from a list with no clubs.
    SaveList<int> MLBTop8ClubIds = std::nullopt;
    SaveList<int> MLBTop4ClubIds = std::nullopt;
    SaveList<int> MLBTop2ClubIds = std::nullopt;
    bool OffSeason = false;

    // Stored by position: StatisticsHelper is value 6 counted from zero, and OffSeason is the
    // last. A member added above is not saved until it also has an entry at the end.
    static constexpr auto Fields = std::tuple{
        Field{"Id", &SeasonSaveData::Id},
        Field{"SeasonRound", &SeasonSaveData::SeasonRound},
        Field{"NowRoundId", &SeasonSaveData::NowRoundId},
        Field{"BeginTime", &SeasonSaveData::BeginTime},
        Field{"EndTime", &SeasonSaveData::EndTime},
        Field{"State", &SeasonSaveData::State},
        Field{"StatisticsHelper", &SeasonSaveData::StatisticsHelper},
        Field{"ClubGrouped", &SeasonSaveData::ClubGrouped},
        Field{"CourseRound", &SeasonSaveData::CourseRound},
        Field{"MLBTop8ClubIds", &SeasonSaveData::MLBTop8ClubIds},
        Field{"MLBTop4ClubIds", &SeasonSaveData::MLBTop4ClubIds},
        Field{"MLBTop2ClubIds", &SeasonSaveData::MLBTop2ClubIds},
        Field{"OffSeason", &SeasonSaveData::OffSeason},
    };
};

// One league.
struct LeagueSaveData {
    int Lid = 0;
    int NowSeasonRound = 0;
    int MvpPlayerId = 0;
    int GoldenBootAwardPlayerId = 0;
    // Empty in a new league until a season is assigned, so check it before use.
    std::optional<SeasonSaveData> NowSeason;
    int LeaguePhaseType = 0;

    static constexpr auto Fields = std::tuple{
        Field{"Lid", &LeagueSaveData::Lid},
        Field{"NowSeasonRound", &LeagueSaveData::NowSeasonRound},
        Field{"MvpPlayerId", &LeagueSaveData::MvpPlayerId},
        Field{"GoldenBootAwardPlayerId", &LeagueSaveData::GoldenBootAwardPlayerId},
        Field{"NowSeason", &LeagueSaveData::NowSeason},
        Field{"LeaguePhaseType", &LeagueSaveData::LeaguePhaseType},
    };
};
