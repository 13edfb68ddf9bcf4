#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/competition/players/IPlayer.h"

class BattleClubBase;

// A form's entry in a table of strength changes; no change for a form that the table lacks.
inline double FormRatio(std::span<const double> ratios, int status) {
    return status >= 0 && status < std::ssize(ratios) ? ratios[status] : 0;
}

// One player in one match: his figures, and the formulas for his strength, weights and rating.
// The wrapper is reused, so its figures last until the player is gathered for his next match.
class BattlePlayer : public std::enable_shared_from_this<BattlePlayer> {
public:
    static constexpr int USER_ADD_PLAYING_WEIGHT_RATIO = 30;
    static constexpr int USER_MVP_ADD_PLAYING_WEIGHT_RATIO = 10;
    static constexpr int MAX_RANK_ADD_WEIGHT_PLAYER_COUNT = 5;
    static constexpr std::array<int, MAX_RANK_ADD_WEIGHT_PLAYER_COUNT> RANK_ADD_PLAYING_WEIGHT_RATIO{15, 5, 1, 1, 1};
    // The change in strength for each form, indexed by `status`.
    static constexpr std::array PlayerRatios{0.0, -0.1, -0.05, 0.0, 0.05, 0.1};

    explicit BattlePlayer(std::shared_ptr<IPlayer> player);

    // The side of the player's latest match, for as long as that match lives.
    engine::Ptr<BattleClubBase> Club;
    int BeginBattleTime = 0;
    int EndBattleTime = 0;
    int goal = 0;
    int assists = 0;
    int yellowCard = 0;
    bool hurt = false;
    int stealsStls = 0;
    int block = 0;
    bool zeroKeeper = false;
    double score = 0;
    int state = 0;
    bool mvp = false;
    // The lowest-rated player of his side.
    bool rouji = false;
    int bonus = 0;
    bool IsCaptain = false;
    int FakePosition = 0;
    int NotPlayReason = 0;
    bool TopAtkPlayer = false;
    std::vector<int> GetGoalTime;
    int AB = 0;
    int H = 0;
    int HR = 0;
    int K = 0;
    // The form last drawn, 1 to 5; 0 before the first draw.
    int status = 0;

    void Clear();

    int GetID() const { return _player->GetID(); }
    std::string GetName() const { return _player->GetName(); }
    bool IsUser() const;
    int ClubId() const;

    int GetPositionId() const { return FakePosition != 0 ? FakePosition : _player->GetPositionId(); }
    bool IsFakePosition() const { return FakePosition != 0 && FakePosition != _player->GetPositionId(); }
    void SetFakePositionId(int positionId);
    int GetPositionType() const;
    int GetConfigPositionType() const;

    bool IsPlaying() const;
    bool IsPlayingToEnd() const;
    int GetBattleTime() const;
    bool HaveRedCard() const { return yellowCard > 1; }
    // Asks the player once a match, as the answer may be a matter of chance.
    bool CanPlay(int battlType);
    double GetParticipation() const;
    int GetAbilityLevel(int abilityId) const;

    int GetAtkBase();
    int GetDefBase();
    // Draws a new form at every call.
    int GetAtk();
    // Uses the form that GetAtk drew last.
    int GetDef();
    int GetAtkAndDef();

    int GetBattleWeight(bool isFirst, int needCount = 0, int rank = 0);
    int GetGoalWeight() const;
    int GetHWeight() const { return GetGoalWeight(); }
    int GetHRWeight() const { return GetGoalWeight(); }
    int GetABWeight() const;
    int GetKWeight() const;
    int GetHurtWeight();
    int GetYellowCardWeight();
    int GetAssistsWeight();
    int GetStealsStlsWeight();
    int GetPostionRatio(int ratioType, int positionId) const;

    void GetOneGoal(int beginTime, int endTime);
    void GetOneAB() { ++AB; }
    void GetOneH() { ++H; }
    void GetOneHR() { ++HR; }
    void GetOneK() { ++K; }

    double CalculateSocre(int result, int rank);
    static int GetBaseScore(int result);
    static int GetRankScore(int rank);
    std::string GetScoreString() const;
    double GetTotalShowScore() const;

    void BattleSummary(int battleType, int resultType);
    void HalfBattleSummary(int battleType, int resultType);

    // A debug text. Building it draws a new form.
    std::string ToString();

private:
    int ApplyForm(int base) const;
    int GetEventWeight(int ratioType, int strength) const;

    std::shared_ptr<IPlayer> _player;
    int _atk = 0;
    int _def = 0;
    bool _canPlayFlag = false;
    bool _canPlay = false;
};
