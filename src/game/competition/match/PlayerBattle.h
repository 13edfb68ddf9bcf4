#pragma once

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "game/competition/match/PlayerBattleClub.h"

// One match between two clubs, settled by a single call of BeginBattle.
class PlayerBattle {
public:
    PlayerBattle(int id, std::shared_ptr<ClubBase> home, std::shared_ptr<ClubBase> away, int leagueId, int seasonId,
                 int roundId);
    virtual ~PlayerBattle() = default;

    int BattleID = 0;
    const std::shared_ptr<PlayerBattleClub> HomeClub;
    const std::shared_ptr<PlayerBattleClub> AwayClub;
    int Type = 0;
    int LeagueId = 0;
    int SeasonId = 0;
    int RoundId = 0;
    bool InShootoutTime = false;
    BattleResultSetForData homeBRData;
    BattleResultSetForData awayBRData;

    void BeginBattle();
    // Draws the runs and decides the result, without any player figures.
    void CalculateClubGoal();
    void CalculateExtraTime() {}
    void CalculateShootout() {}

    int HomeGoalTotal() const { return HomeClub->Goal.GetTotal(); }
    int AwayGoalTotal() const { return AwayClub->Goal.GetTotal(); }
    bool GetHomeClubWin() const;
    engine::Ptr<PlayerBattleClub> GetOpponentClub(int clubId) const;
    BattlePlayers GetAllPlayingPlayers() const;

    engine::Ptr<BattlePlayer> GetUserPlayer() const;
    int GetUserBattleResult() const;
    // The experience that the user earned in this match.
    int GetAssignedExp() const;

    double GetPrestige() const;
    // Draws a new attendance at every call.
    int GetSpectatorCount() const;

    virtual std::string ToString() const;
    virtual void SendWorldMessage() {}
    virtual bool NeedExtraTime() const = 0;

private:
    PlayerBattleClub* GetUserSide() const;
    void DrawGoals();
    void BattleEnd();
    void SelectMvp();
    void SendUserMessages();
};

// A league match.
class PlayerLeagueBattle : public PlayerBattle {
public:
    PlayerLeagueBattle(int id, std::shared_ptr<ClubBase> home, std::shared_ptr<ClubBase> away, int leagueId,
                       int seasonId, int roundId);

    int RoundName = 0;

    // Reports a big win in a league of the top level.
    void SendWorldMessage() override;
    bool NeedExtraTime() const override { return false; }
};
