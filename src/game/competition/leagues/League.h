#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "game/competition/leagues/LeagueBase.h"

struct LeagueSaveData;

// A league and its current season.
class League : public LeagueBase, public std::enable_shared_from_this<League> {
public:
    League(int lid, int type, int level);

    // The top scorer of the last finished season when that was the user; else 0.
    int GoldenBootAwardPlayerId = 0;
    engine::Ptr<Season> NowSeason;

    void LoadConfig() override { LoadClubs(); }
    void AddClub(Club& club);
    void RemoveClub(Club& club);
    bool UserIn() const;
    SharedClubs GetRandClubList(int count) const;

    void NewSeason() override;
    void InitSeason() { NewSeason(); }
    void CreateNewSeason() {}
    // Ends the season, or moves the playoffs on, when the current phase has been played.
    void CheckSeasonEnd() override;
    void SeasonEnd();
    void PlayerModelSeasonEnd();
    void ClearHonor();

    engine::Ptr<Season> GetNowSeason() const override { return NowSeason; }
    int GetNowSeasonId() const { return NowSeason ? NowSeason->Id : 0; }
    engine::Ptr<CourseRound> GetNowRound() const override;
    engine::Ptr<CourseRound> GetNextCourse() const;
    std::vector<std::shared_ptr<BattleMiniData>> GetClubSeasonCourse(int clubId) const;

    void UpdateRank();
    // The season's own list, in standings order.
    const SharedClubs& GetRankList(int count = 0) const;
    std::optional<std::vector<PlayerStatisticsMin>> GetPlayerRankList(int type, int maxCount) const override;
    engine::Ptr<BattleStatisticsHelper> GetStatisticsHelper() const override;
    void AddStatistics(int type, int seasonId, int clubId, int playerId, double value) override;

    LeagueSaveData PackData() const;
    void LoadData(const LeagueSaveData& data);

private:
    void LoadClubs();
    void EndPlayoffPhase();
    void StartNextPlayoffPhase();
    void AwardPlayoffTitle() const;
    void SetSeason(std::shared_ptr<Season> season);

    // Owns NowSeason, together with the panels that show it.
    std::shared_ptr<Season> _season;
};
