#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/competition/players/IPlayer.h"

class CoachBase;
struct ClubConfig;

using Roster = std::vector<std::shared_ptr<IPlayer>>;

// How far the user's club got in the playoffs of a season.
struct PlayoffRun {
    bool Top8 = false;
    bool AreaChampion = false;
    bool UnitChampion = false;
    bool FinalChampion = false;
};

// What others may ask of a club.
class IClub {
public:
    virtual ~IClub() = default;

    int Id = 0;
    std::string Name;
    std::string Icon;
    int LastRank = 0;

    virtual const Roster& GetPlayers() const = 0;
    // The percentage that the user adds to the club's strength.
    virtual int GetUserPlayerAdd() const = 0;
};

// A club's roster, coach, record of the running season and outcome of the last one.
class ClubBase : public IClub {
public:
    explicit ClubBase(int id);

    std::string teamLogo;
    int WinCount = 0;
    int DrawCount = 0;
    int LoseCount = 0;
    int TotalGetGoal = 0;
    int TotalLoseGoal = 0;
    int Rank = 0;
    engine::Ptr<CoachBase> Coach;
    int CaptainId = 0;
    int LeagueId = 0;
    engine::OrderedMap<int, int> LeagueChampions;
    bool UserIn = false;
    Roster Players;

    int LastSeasonRank = 0;
    int LastSeasonLid = 0;
    bool LastMLBTop8 = false;
    bool LastMLBAreaChampion = false;
    bool LastMLBUnitChampion = false;
    bool LastMLBFinalChampion = false;
    bool TargetAchieve = false;

    engine::Ptr<const ClubConfig> GetConfig() const;
    int Country() const;
    int GetSalaryBase() const;
    virtual double GetPrestige() const;

    const Roster& GetPlayers() const override { return Players; }
    engine::Ptr<IPlayer> GetPlayer(int playerId) const;
    Roster GetPlayerByPositionId(int positionId) const;
    Roster GetPlayerByPositionType(int positionType) const;
    int GetTotalAtkAndDef() const;
    void ExchangeNpcPlayer(const IPlayer& outPlayer, std::shared_ptr<IPlayer> inPlayer);

    engine::Ptr<IPlayer> GetCaptain() const;
    std::string GetCaptainName() const;
    void SetCaptain(int playerId);
    engine::Ptr<CoachBase> GetCoach() const { return Coach; }
    void SetCoach(int coachId);

    int GetScore() const { return WinCount; }
    int GetTotalBattleCount() const { return WinCount + LoseCount; }
    int GetGoalDifference() const { return TotalGetGoal - TotalLoseGoal; }
    int GetContinousWin() const { return _continueWin; }

    void AddResult(int goalsFor, int goalsAgainst, int resultType);
    virtual void EndBattle(int battleType, int goalsFor, int goalsAgainst, int resultType);
    virtual void SeasonBegin();
    void SeasonEnd(int leagueId, int seasonId, PlayoffRun run);
    void AddChampion(int leagueId, int count);

    // 1 when the level is unchanged, 2 after a promotion, 3 after a relegation.
    static int GetChangeGradeType(int level, int lastLevel);

protected:
    void RemovePlayer(const IPlayer& player);

    // Streaks run on across seasons.
    int _continueWin = 0;
    int _continueLose = 0;
};
