/*
 * Works out a player's strength, event weights and rating from the IPlayer he wraps and from the
 * position he fills in this match. Clear must run before a new match; the line-up code then sets
 * state, times and any fake position, which the formulas read. GetAtk draws the form in `status`
 * and GetDef reuses it, so their order matters. Goals, assists and steals must be counted before
 * CalculateSocre turns them into a rating, and BattleSummary finally hands the whole wrapper back
 * to the IPlayer.
 */
#include "game/competition/match/BattlePlayer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/match/BattleClubBase.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/PositionConfig.h"

using engine::RoundHalfEven;
using engine::WrappingMultiply;

namespace {

// By position id, from 1: seven fielders, the pitcher, the catcher and the designated hitter.
using PositionWeights = std::array<int, 10>;
constexpr PositionWeights ScoringWeights{625, 625, 625, 625, 625, 625, 625, 625, 500, 1000};
// With one player at each position the weights add up to 9500, so the last position holds 6000 of
// them, about 63%.
constexpr PositionWeights AtBatWeights{375, 375, 375, 375, 375, 375, 375, 375, 500, 6000};
// These add up to 9998, of which position 8 holds 8000, about 80%.
constexpr PositionWeights StrikeoutWeights{214, 214, 214, 214, 214, 214, 214, 8000, 250, 250};

constexpr double TopScore = 10;
// What a rating has above this counts a tenth.
constexpr double DampedScore = 9.5;

int PositionTypeOf(int positionId) {
    const auto position = FindConfig<PositionConfig>(positionId);
    return position ? position->type : 0;
}

// Grows with the square of the count: 1 gives 0.5, 2 gives 2 and 3 gives 4.5, so repeated feats
// are worth more than single ones.
double FeatScore(float count) {
    return RoundHalfEven(0.5F * count * count, 2);
}

bool IsUserFavoured(int clubId) {
    const auto& user = User::Instance();
    const auto& camp = user.TrainManager->LosAngelesTrain;
    return user.BattleManager->IsLastMvp(clubId) || (camp && camp->IsBuffEffect());
}

}  // namespace

BattlePlayer::BattlePlayer(std::shared_ptr<IPlayer> player) : _player(std::move(player)) {}

void BattlePlayer::Clear() {
    Club = nullptr;
    BeginBattleTime = EndBattleTime = 0;
    goal = assists = yellowCard = stealsStls = block = bonus = 0;
    AB = H = HR = K = 0;
    hurt = zeroKeeper = mvp = rouji = TopAtkPlayer = false;
    score = 0;
    state = BattlePlayerState::NOT_PLAYING;
    // Undoes a captaincy given for one match only, as the flag falls back to the player's own.
    IsCaptain = _player->IsCaptain;
    FakePosition = 0;
    NotPlayReason = Reason::NotPlayCompete;
    GetGoalTime.clear();
    status = _atk = _def = 0;
    // Makes the next CanPlay ask again. The old _canPlay can stay, because it is not read while
    // this flag is false.
    _canPlayFlag = false;
}

bool BattlePlayer::IsUser() const {
    return GetID() == User::Instance().GetID();
}

int BattlePlayer::ClubId() const {
    return Club->Id();
}

void BattlePlayer::SetFakePositionId(int positionId) {
    // Zero means no request and leaves an earlier fake position in place. The player's own
    // position is stored as 0, so IsFakePosition stays false for him.
    if (positionId != 0) FakePosition = positionId == _player->GetPositionId() ? 0 : positionId;
}

int BattlePlayer::GetPositionType() const {
    return PositionTypeOf(GetPositionId());
}

int BattlePlayer::GetConfigPositionType() const {
    return PositionTypeOf(_player->GetPositionId());
}

bool BattlePlayer::IsPlaying() const {
    return state == BattlePlayerState::FIRST || state == BattlePlayerState::SUBSTITUTE_PLAYING;
}

bool BattlePlayer::IsPlayingToEnd() const {
    return EndBattleTime >= BattleTime::TOTAL_TIME;
}

int BattlePlayer::GetBattleTime() const {
    return std::max(EndBattleTime - BeginBattleTime, 0);
}

bool BattlePlayer::CanPlay(int battlType) {
    // The first call decides: later calls return the same answer until Clear, even with another
    // battle type.
    if (!_canPlayFlag) {
        const int reason = _player->CanPlay(battlType);
        _canPlayFlag = true;
        _canPlay = reason == 0;
        // A fit player keeps NotPlayCompete until he is picked; the training camp is offered for that reason.
        if (!_canPlay) NotPlayReason = reason;
    }
    return _canPlay;
}

double BattlePlayer::GetParticipation() const {
    // A substitute's share is his time over 100, so 25 gives 0.25. A starter counts as 1 however
    // long he stayed on.
    if (state == BattlePlayerState::SUBSTITUTE_PLAYING)
        return RoundHalfEven(static_cast<float>(GetBattleTime()) / 100, 2);
    return state == BattlePlayerState::FIRST ? 1 : 0;
}

int BattlePlayer::GetAbilityLevel(int abilityId) const {
    if (!IsFakePosition()) return _player->GetAbilityLevel(abilityId);
    const auto abilities = _player->GetAbilitysByPosition(GetPositionId());
    const auto* ability = abilities.Find(abilityId);
    // An ability that the played position lacks counts as level 0.
    return ability ? ability->Level : 0;
}

int BattlePlayer::GetAtkBase() {
    // Out of position, attack is summed from the abilities he has for the place he fills, not
    // taken from his usual total.
    _atk = IsFakePosition() ? TotalAtk(_player->GetAbilitysByPosition(GetPositionId())) : _player->GetBattleAtk();
    return _atk;
}

int BattlePlayer::GetDefBase() {
    _def = IsFakePosition() ? TotalDef(_player->GetAbilitysByPosition(GetPositionId())) : _player->GetBattleDef();
    return _def;
}

int BattlePlayer::GetAtk() {
    status = XShake::GetPointBetween(1, 5);
    return ApplyForm(GetAtkBase());
}

int BattlePlayer::GetDef() {
    return ApplyForm(GetDefBase());
}

int BattlePlayer::ApplyForm(int base) const {
    const float strength = _player->GetPropertyRatio() * static_cast<float>(base);
    // With a property ratio of 1 and a base of 1000, form 1 gives 900, form 3 gives 1000 and form
    // 5 gives 1100. Fractions are cut off, not rounded.
    return engine::Truncate((1 + FormRatio(PlayerRatios, status)) * strength);
}

int BattlePlayer::GetAtkAndDef() {
    if (!IsFakePosition()) return _player->GetBattleAtkAndDef();
    // Attack needs its own statement: C++ does not fix the order of the operands of +, and GetDef
    // must see the form drawn here. A player in his own position returns above without this draw.
    const int atk = GetAtk();
    return atk + GetDef();
}

int BattlePlayer::GetBattleWeight(bool isFirst, int /*needCount*/, int /*rank*/) {
    int factor = 1;
    if (isFirst && IsUser()) {
        // The user's strength counts 30 times when starters are drawn, and 300 times when
        // favoured: 2000 becomes 60000 or 600000. ClubId needs Club to be set.
        factor = USER_ADD_PLAYING_WEIGHT_RATIO * (IsUserFavoured(ClubId()) ? USER_MVP_ADD_PLAYING_WEIGHT_RATIO : 1);
    }
    return WrappingMultiply(factor, GetAtkAndDef());
}

int BattlePlayer::GetGoalWeight() const {
    // Position ids start at 1, hence the shift. An id of 0 or above 10 makes at() throw.
    return ScoringWeights.at(GetPositionId() - 1);
}

int BattlePlayer::GetABWeight() const {
    return AtBatWeights.at(GetPositionId() - 1);
}

int BattlePlayer::GetKWeight() const {
    return StrikeoutWeights.at(GetPositionId() - 1);
}

int BattlePlayer::GetHurtWeight() {
    // The fixed 2000 narrows the gap between players: strengths of 2000 and 4000 give 3000 and
    // 4000, not one to two.
    return GetEventWeight(BattleRatioType::Hurt, GetAtkAndDef() / 2 + 2000);
}

int BattlePlayer::GetYellowCardWeight() {
    return GetEventWeight(BattleRatioType::YellowCard, GetAtkAndDef() / 2 + 5000);
}

int BattlePlayer::GetAssistsWeight() {
    return GetEventWeight(BattleRatioType::Assists, GetAtkAndDef() / 2);
}

int BattlePlayer::GetStealsStlsWeight() {
    // Uses the form already in `status`, so the result depends on the last GetAtk.
    return GetEventWeight(BattleRatioType::StealsStls, GetDef());
}

int BattlePlayer::GetEventWeight(int ratioType, int strength) const {
    // The ratio is a percentage, applied before time: ratio 50, strength 3000 and time 90 give
    // 1500, then 135000. A player with no time on the field weighs 0.
    return WrappingMultiply(GetBattleTime(),
                            WrappingMultiply(GetPostionRatio(ratioType, GetPositionId()), strength) / 100);
}

int BattlePlayer::GetPostionRatio(int ratioType, int positionId) const {
    const auto row = FindConfig<PositionConfig>(positionId);
    if (!row) return 0;
    switch (ratioType) {
        // Steals, goals and assists add a bonus ratio for the user; injuries and yellow cards do
        // not.
        case BattleRatioType::StealsStls: return row->StealsStlsRatio + (IsUser() ? row->UserStealsStlsRatio : 0);
        case BattleRatioType::Hurt: return row->HurtRatio;
        case BattleRatioType::YellowCard: return row->YellowCardRatio;
        case BattleRatioType::Goal: return row->GoalRatio + (IsUser() ? row->UserGoalRatio : 0);
        case BattleRatioType::Assists: return row->AssistsRatio + (IsUser() ? row->UserAssistsRatio : 0);
        default: return 0;
    }
}

void BattlePlayer::GetOneGoal(int beginTime, int endTime) {
    ++goal;
    GetGoalTime.push_back(XShake::GetPointBetween(beginTime, endTime));
}

double BattlePlayer::CalculateSocre(int result, int rank) {
    // A win at rank 1 with a draw of 100 starts at 8. Two goals add 2 and one assist 0.5, making
    // 10.5, which damping turns into 9.6.
    double sum = static_cast<float>(GetBaseScore(result) * GetRankScore(rank)) / 100;
    sum += FeatScore(static_cast<float>(goal));
    sum += FeatScore(static_cast<float>(assists));
    // Four steals weigh as much as one goal, 0.5.
    sum += FeatScore(static_cast<float>(stealsStls) * 0.25F);
    // The cap of 10 is reached only from a raw sum of 14.5.
    if (sum > DampedScore) sum = std::min(DampedScore + (sum - DampedScore) / 10, TopScore);
    score = RoundHalfEven(sum, 1);
    return score;
}

int BattlePlayer::GetBaseScore(int result) {
    switch (result) {
        case BattleResultType::WIN: return 8;
        case BattleResultType::DRAW: return 7;
        case BattleResultType::LOSE: return 6;
        default: return 0;
    }
}

int BattlePlayer::GetRankScore(int rank) {
    switch (rank) {
        // A percentage of the base score. The bands overlap, so a lower rank can still draw the
        // better factor.
        case 1: return XShake::GetPointBetween(95, 110);
        case 2: return XShake::GetPointBetween(90, 105);
        case 3: return XShake::GetPointBetween(85, 100);
        default: return XShake::GetPointBetween(80, 95);
    }
}

std::string BattlePlayer::GetScoreString() const {
    // 0 and 10 are shown without a decimal, other ratings with one, such as 8.0.
    return engine::FormatFixed(score, score == 0 || score == TopScore ? 0 : 1);
}

double BattlePlayer::GetTotalShowScore() const {
    // The extras come on top of the capped rating, so the total can pass 10: an mvp with 8.2 and a
    // bonus shows 14.2.
    return score + (mvp ? 5 : 0) + (bonus > 0 ? 1 : 0);
}

void BattlePlayer::BattleSummary(int battleType, int resultType) {
    _player->BattleSummary(battleType, resultType, *this);
}

void BattlePlayer::HalfBattleSummary(int battleType, int resultType) {
    _player->HalfBattleSummary(battleType, resultType, *this);
}

std::string BattlePlayer::ToString() {
    // Drawn before the format call, since the order in which arguments are evaluated is not fixed
    // and GetDef depends on this form.
    const int atk = GetAtk();
    std::string text = fmt::format("{} {} atk = {} def = {} ", GetName(), GetID(), atk, GetDef());
    const auto mention = [&](const char* label, auto value) {
        if (value > 0) text += fmt::format("{}{} ", label, value);
    };
    mention("得分：", goal);
    mention("助攻：", assists);
    mention("黄牌：", yellowCard);
    if (hurt) text += "受伤：";
    mention("抢断：", stealsStls);
    if (GetPositionId() == PositionId::GK) mention("扑救：", block);
    mention("评分：", score);
    return text;
}
