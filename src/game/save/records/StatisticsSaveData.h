/*
 * Collects the counters, honors, streaks and match data of one career in a single record. Simple
 * totals are plain integers, totals per league are maps, and larger parts are nested records that
 * may be absent. Fields lists them in stored order. The defaults matter: some nested records exist
 * from the start, while others stay empty until something is assigned, so code that uses them must
 * tell the two cases apart.
 */
#pragma once

#include <optional>
#include <tuple>

#include "engine/Field.h"
#include "game/career/statistics/ContinuousCountWithClub.h"
#include "game/career/statistics/GameData.h"
#include "game/career/statistics/YearLog.h"
#include "game/save/Nillable.h"

// The career's statistics.
struct StatisticsSaveData {
    int Mvp = 0;
    int GoldenBootAward = 0;
    int BestTeam = 0;
    int LeagueMvp = 0;
    int WinCount = 0;
    int TotalGoal = 0;
    int TotalPlayingCount = 0;
    int EuropeMvp = 0;
    int EuropeGoldenBoot = 0;
    // A league without an entry has no titles recorded, so readers should treat a missing key as
    // zero.
    SaveMap<int, int> LeagueChampion;                            // league id -> titles
    SaveMap<int, int> LeagueMvpDic;                              // league id -> awards
    // The leading :: is needed because the member has the name of its type: inside the struct the
    // plain name would mean the member. The same holds for the next one.
    std::optional<::YearLogData> YearLogData = ::YearLogData{};  // filled in older files only
    std::optional<::NewYearLogData> NewYearLogData = ::NewYearLogData{};
    int WorldPlayer = 0;
    // A new career starts with an empty manager, so it can be filled at once. The type is still
    // optional because a stored nil reads as no value, so a loaded record needs a check.
    std::optional<GameDataManager> ChampionsLeagueGameDataManager = GameDataManager{};
    std::optional<GameDataManager> NormalLeagueGameDataManager = GameDataManager{};
    std::optional<GameDataManager> WCLGameDataManager = GameDataManager{};
    int WCLMvp = 0;
    int WCLGoldenBoot = 0;
    SaveMap<int, int> ChampionsLeagueChampion;
    // For example, 3 -> (7 -> 2) says that the career led statistic 3 in league 7 for two seasons.
    // The inner map is an OrderedMap and not a SaveMap, which makes this a different type from a
    // SaveMap of SaveMaps.
    SaveMap<int, engine::OrderedMap<int, int>> StatisticsBest;  // statistic -> (league id -> seasons led)
    // This and the next streak have no default value and are empty in a new career, unlike the
    // managers above. Test them before reading a count.
    std::optional<ContinuousCountWithClub> ContinuousCLChampion;
    std::optional<ContinuousCountWithClub> ContinuousNoLose;
    // The streaks from here on are bare numbers that start at zero and, unlike the two above,
    // carry no further data.
    int ContinuousFirst = 0;
    int ContinuousEuropeGoldenBoot = 0;
    int ContinuousEuropeMvp = 0;
    int ContinuousSeasonReward = 0;
    int ContinuousWorldPlayerCandidate = 0;
    int diamondCost = 0;
    int ContinuousHealthSeason = 0;
    int BattleCountInOneWorldCupWithGoal = 0;
    // Stands apart from the other managers, and its entry in Fields has to as well: it is value 31
    // counted from zero, and moving it up to value 17 would shift WCLMvp and all that follows it.
    std::optional<GameDataManager> MLBWorldGameDataManager = GameDataManager{};
    int MLBAreaChampionNum = 0;
    int MLBUnitChampionNum = 0;

    // Every member needs an entry here to be saved. The last is value 33 counted from zero, so a
    // new one becomes value 34, and the earlier values of existing files keep their meaning.
    static constexpr auto Fields = std::tuple{
        Field{"Mvp", &StatisticsSaveData::Mvp},
        Field{"GoldenBootAward", &StatisticsSaveData::GoldenBootAward},
        Field{"BestTeam", &StatisticsSaveData::BestTeam},
        Field{"LeagueMvp", &StatisticsSaveData::LeagueMvp},
        Field{"WinCount", &StatisticsSaveData::WinCount},
        Field{"TotalGoal", &StatisticsSaveData::TotalGoal},
        Field{"TotalPlayingCount", &StatisticsSaveData::TotalPlayingCount},
        Field{"EuropeMvp", &StatisticsSaveData::EuropeMvp},
        Field{"EuropeGoldenBoot", &StatisticsSaveData::EuropeGoldenBoot},
        Field{"LeagueChampion", &StatisticsSaveData::LeagueChampion},
        Field{"LeagueMvpDic", &StatisticsSaveData::LeagueMvpDic},
        Field{"YearLogData", &StatisticsSaveData::YearLogData},
        Field{"NewYearLogData", &StatisticsSaveData::NewYearLogData},
        Field{"WorldPlayer", &StatisticsSaveData::WorldPlayer},
        Field{"ChampionsLeagueGameDataManager", &StatisticsSaveData::ChampionsLeagueGameDataManager},
        Field{"NormalLeagueGameDataManager", &StatisticsSaveData::NormalLeagueGameDataManager},
        Field{"WCLGameDataManager", &StatisticsSaveData::WCLGameDataManager},
        Field{"WCLMvp", &StatisticsSaveData::WCLMvp},
        Field{"WCLGoldenBoot", &StatisticsSaveData::WCLGoldenBoot},
        Field{"ChampionsLeagueChampion", &StatisticsSaveData::ChampionsLeagueChampion},
        Field{"StatisticsBest", &StatisticsSaveData::StatisticsBest},
        Field{"ContinuousCLChampion", &StatisticsSaveData::ContinuousCLChampion},
        Field{"ContinuousNoLose", &StatisticsSaveData::ContinuousNoLose},
        Field{"ContinuousFirst", &StatisticsSaveData::ContinuousFirst},
        Field{"ContinuousEuropeGoldenBoot", &StatisticsSaveData::ContinuousEuropeGoldenBoot},
        Field{"ContinuousEuropeMvp", &StatisticsSaveData::ContinuousEuropeMvp},
        Field{"ContinuousSeasonReward", &StatisticsSaveData::ContinuousSeasonReward},
        Field{"ContinuousWorldPlayerCandidate", &StatisticsSaveData::ContinuousWorldPlayerCandidate},
        Field{"diamondCost", &StatisticsSaveData::diamondCost},
        Field{"ContinuousHealthSeason", &StatisticsSaveData::ContinuousHealthSeason},
        Field{"BattleCountInOneWorldCupWithGoal", &StatisticsSaveData::BattleCountInOneWorldCupWithGoal},
        Field{"MLBWorldGameDataManager", &StatisticsSaveData::MLBWorldGameDataManager},
        Field{"MLBAreaChampionNum", &StatisticsSaveData::MLBAreaChampionNum},
        Field{"MLBUnitChampionNum", &StatisticsSaveData::MLBUnitChampionNum},
    };
};
