#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/competition/leagues/Season.h"

class BattlePlayer;
class PlayerBattle;
struct LeagueConfig;

// A competition of a fixed set of clubs, played in numbered seasons.
class LeagueBase {
public:
    explicit LeagueBase(int lid) : Lid(lid) {}
    virtual ~LeagueBase() = default;

    int Lid = 0;
    int Level = 0;
    int Type = 0;
    engine::OrderedMap<int, std::shared_ptr<Club>> Clubs;
    // The MVP of the last finished season; 0 when none.
    int MvpPlayerId = 0;
    int LeaguePhaseType = LeaguePhase::NotStarted;

    virtual void LoadConfig() = 0;
    virtual void NewSeason() = 0;
    virtual void CheckSeasonEnd() = 0;
    // Absent for a statistic that the season does not record.
    virtual std::optional<std::vector<PlayerStatisticsMin>> GetPlayerRankList(int type, int maxCount) const = 0;
    virtual engine::Ptr<BattleStatisticsHelper> GetStatisticsHelper() const { return nullptr; }
    virtual engine::Ptr<Season> GetNowSeason() const { return nullptr; }
    // The round played last.
    virtual engine::Ptr<CourseRound> GetNowRound() const = 0;
    virtual void AddStatistics(int type, int seasonId, int clubId, int playerId, double value) = 0;

    // Books the players' figures of a finished match.
    void EndBattle(const PlayerBattle& battle);

    engine::Ptr<Club> GetClub(int clubId) const;
    SharedClubs GetClubList() const;
    engine::Ptr<const LeagueConfig> GetConfig() const;
    std::string GetName() const;
    // Throws when the league has no season.
    int GetNowSeasonId() const { return GetNowSeason()->Id; }
    int GetNowSeasonRound() const { return _nowSeasonRound; }

protected:
    int _nowSeasonRound = 0;

private:
    void BookPlayer(const BattlePlayer& player, int seasonId);
};
