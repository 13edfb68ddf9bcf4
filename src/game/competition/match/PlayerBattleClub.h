#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "game/competition/match/BattleClubBase.h"

class PlayerBattle;

// One side's box score: at-bats, runs, hits, home runs, errors, strikeouts and stolen bases.
struct BattleResultSetForData {
    int AB = 0;
    int R = 0;
    int H = 0;
    int HR = 0;
    int E = 0;
    int K = 0;
    int SB = 0;

    // Draws the figures that go with a side's runs and its lead (negative when it lost).
    static BattleResultSetForData Draw(int goals, int gap);
};

// A side of a league match.
class PlayerBattleClub : public IMakeFormationBattleClub, public IPlayerShowHelper {
public:
    // The change in strength for each form, indexed by `status`.
    static constexpr std::array ClubRatios{0.0, -0.5, -0.4, -0.3, -0.2, -0.1, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5};

    // Draws the side's form.
    PlayerBattleClub(std::shared_ptr<ClubBase> club, PlayerBattle& battle);

    engine::Ptr<BattlePlayer> UserPlayer;
    int status = 0;

    void AddClubPlayers();
    bool UserIn() const { return UserPlayer != nullptr; }
    std::string GetCoachName() const;
    int GetOpponentGoal() const;

    int GetUserPlayerAdd();
    int GetPlayingAtk(bool needUserBuff, int clubGradeAdd);
    int GetPlayingDef(bool needUserBuff, int clubGradeAdd);

    // Hands the side's figures out to its players and rates them.
    void BattleResult(const BattleResultSetForData& data);
    void CalculateUserPlayerBonus();
    void PlayExtraTime();

    void CompleteFormation() override {}
    void SetCoachModelFormationId(int) override {}

    // A debug text with the side's strengths. Building it draws new forms.
    std::string ToString();

private:
    int GetPlayingStrength(int (BattlePlayer::*strengthOf)(), bool needUserBuff, int clubGradeAdd);

    PlayerBattle& _battle;
    int _userPlayerAdd = 0;
};
