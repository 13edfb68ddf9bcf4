#pragma once

#include <optional>

#include "engine/OrderedMap.h"
#include "game/career/statistics/ContinuousCountWithClub.h"
#include "game/career/statistics/GameData.h"
#include "game/career/statistics/YearLog.h"

class BattlePlayer;
class PlayerBattle;
struct StatisticsSaveData;

// The career's totals, titles and streaks, and the books of its match counters.
class UserStatisticsManager {
public:
    int Mvp = 0;
    int GoldenBootAward = 0;
    int BestTeam = 0;
    int LeagueMvp = 0;
    int WinCount = 0;
    int TotalGoal = 0;
    int TotalPlayingCount = 0;
    int EuropeMvp = 0;
    int EuropeGoldenBoot = 0;
    int WCLMvp = 0;
    int WCLGoldenBoot = 0;
    int WorldPlayer = 0;
    int BattleCountInOneWorldCupWithGoal = 0;
    int MLBAreaChampionNum = 0;
    int MLBUnitChampionNum = 0;
    int diamondCost = 0;

    // Titles by league id.
    engine::OrderedMap<int, int> LeagueChampion;
    engine::OrderedMap<int, int> LeagueMvpDic;
    engine::OrderedMap<int, int> ChampionsLeagueChampion;
    // The seasons in which the player led a statistic, by StatisticsType and then by league id.
    engine::OrderedMap<int, engine::OrderedMap<int, int>> StatisticsBest;

    // Matches in a row in the starting line-up.
    int ContinuousFirst = 0;
    int ContinuousEuropeGoldenBoot = 0;
    int ContinuousEuropeMvp = 0;
    // Seasons in a row in which the club reached its target.
    int ContinuousSeasonReward = 0;
    int ContinuousHealthSeason = 0;
    int ContinuousWorldPlayerCandidate = 0;
    ContinuousCountWithClub ContinuousCLChampion;
    ContinuousCountWithClub ContinuousNoLose;

    ::NewYearLogData NewYearLogData;
    GameDataManager NormalLeagueGameDataManager;
    GameDataManager ChampionsLeagueGameDataManager;
    GameDataManager WCLGameDataManager;
    // The playoffs of the top league.
    GameDataManager MLBWorldGameDataManager;

    void BattleEnd(const PlayerBattle& battle);
    // Takes the snapshot of the abilities, once a calendar year.
    void YearLog();
    bool CheckClearSeason() const;

    void AddChampion(int lid, int count);
    void AddLeagueMvp(int lid);
    // These two add one title, whatever the count.
    void AddMLBAreaChampion(int count);
    void AddMLBUnitChampion(int count);
    // League id 0 means all leagues.
    int GetLeagueMvpCount(int lid) const;
    int GetLeagueChampionCount(int lid) const;
    int GetTotalChampionCount() const;
    int GetMLBAreaChampionCount() const { return MLBAreaChampionNum; }
    int GetMLBUnitChampionCount() const { return MLBUnitChampionNum; }

    void AddContinuousHealthSeasonCount() { ++ContinuousHealthSeason; }
    void MissContinuousHealthSeasonCount() { ContinuousHealthSeason = 0; }
    void AddContinuousNoLoseCount();
    void MissContinuousNoLoseCount() { ContinuousNoLose.count = 0; }
    void AddContinuousCLChampion();
    void MissContinuousCLChampion() { ContinuousCLChampion.count = 0; }

    StatisticsSaveData PackData() const;
    void LoadData(const std::optional<StatisticsSaveData>& data);
    void Dispose();

private:
    void CountResult(int resultType);
    void CountCareerTotals(const BattlePlayer& player);
};
