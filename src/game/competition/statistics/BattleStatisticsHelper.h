#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Field.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/save/Nillable.h"

// One player's season count of one statistic.
struct PlayerStatisticsMin {
    int Id = 0;
    int Count = 0;

    bool operator==(const PlayerStatisticsMin&) const = default;

    static constexpr auto Fields =
        std::tuple{Field{"Id", &PlayerStatisticsMin::Id}, Field{"Count", &PlayerStatisticsMin::Count}};
};

// Every player's season count of one statistic.
struct PlayerStatisticsHelper {
    int Type = 0;
    SaveMap<int, PlayerStatisticsMin> Dic;

    void Add(int playerId, int count);
    int GetPlayerCount(int playerId) const;
    std::vector<PlayerStatisticsMin> GetRank(int maxCount) const;
    // A statistic that fewer than two players have recorded has no leader.
    std::optional<PlayerStatisticsMin> GetTop() const;
    // Whether a ranks before b: the higher count, then the lower id.
    static bool Cmp(const PlayerStatisticsMin& a, const PlayerStatisticsMin& b);

    static constexpr auto Fields =
        std::tuple{Field{"Type", &PlayerStatisticsHelper::Type}, Field{"Dic", &PlayerStatisticsHelper::Dic}};
};

// The user's season counts for one club.
struct UserPlayerStatisticsData {
    int Goal = 0;
    int Assists = 0;
    int StealsStls = 0;
    int AB = 0;
    int H = 0;
    int HR = 0;
    int K = 0;

    void AddData(int type, int count);
    int GetPlayerCount(int type) const;

    static constexpr auto Fields = std::tuple{
        Field{"Goal", &UserPlayerStatisticsData::Goal},
        Field{"Assists", &UserPlayerStatisticsData::Assists},
        Field{"StealsStls", &UserPlayerStatisticsData::StealsStls},
        Field{"AB", &UserPlayerStatisticsData::AB},
        Field{"H", &UserPlayerStatisticsData::H},
        Field{"HR", &UserPlayerStatisticsData::HR},
        Field{"K", &UserPlayerStatisticsData::K},
    };
};

// The statistics book of one season: a ranking for each StatisticsType, and the user's own figures.
struct BattleStatisticsHelper {
    BattleStatisticsHelper();

    SaveMap<int, PlayerStatisticsHelper> StatisticsDic;
    bool HaveUserPlayerData = false;
    double UserPlayerTotalScore = 0;
    SaveMap<int, UserPlayerStatisticsData> ClubUserDic;

    void Add(int type, int clubId, int playerId, int count);
    void AddUserPlayerScore(int clubId, double score);

    int GetPlayerCount(int type, int playerId) const;
    // For the user, what he did for that club alone; for anybody else, the season's count.
    int GetClubPlayerCount(int type, int playerId, int clubId) const;
    // Absent when the book does not keep that statistic.
    std::optional<std::vector<PlayerStatisticsMin>> GetRank(int type, int maxCount) const;
    std::optional<PlayerStatisticsMin> GetRankTop(int type) const;
    int GetMaxGoalPlayerId() const;
    engine::Ptr<const engine::OrderedMap<int, PlayerStatisticsMin>> GetGoalList() const;
    std::string GetPlayerShowString(int playerId) const;

    static constexpr auto Fields = std::tuple{
        Field{"StatisticsDic", &BattleStatisticsHelper::StatisticsDic},
        Field{"HaveUserPlayerData", &BattleStatisticsHelper::HaveUserPlayerData},
        Field{"UserPlayerTotalScore", &BattleStatisticsHelper::UserPlayerTotalScore},
        Field{"ClubUserDic", &BattleStatisticsHelper::ClubUserDic},
    };
};
