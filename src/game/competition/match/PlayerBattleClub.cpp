/*
 * Holds one side of a match: its players, its form and its share of the result. Strength is the
 * starters' sum, raised by percentages and then scaled by the side's form. After the runs are
 * known, BattleResult passes the drawn box score to PlayerShowHelper, which deals it out and rates
 * the players, and the user's bonus follows from those ratings. The attack has to be asked for
 * before the defence, because it draws the player forms that the defence reads.
 */
#include "game/competition/match/PlayerBattleClub.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/competition/clubs/Coach.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/competition/match/PlayerShowHelper.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/XShake.h"

namespace {

constexpr int RoutGap = 5;
constexpr int BonusPlaces = 3;
constexpr int DaysPerWeek = 7;

int DrawErrors(int gap) {
    // A side that leads by 5 or more makes no errors, and one that trails by 5 or more draws from
    // a wider range.
    if (gap >= RoutGap) return 0;
    return XShake::GetPoint(gap <= -RoutGap ? 3 : 1);
}

}  // namespace

BattleResultSetForData BattleResultSetForData::Draw(int goals, int gap) {
    BattleResultSetForData data{.R = goals};
    const bool scored = goals > 0;
    if (scored) {
        // Three runs give bounds of 6 and 17 for at-bats, and 4 and 6 for hits. The highest hit
        // bound equals the lowest at-bat bound, so hits never exceed at-bats.
        data.AB = XShake::GetPointBetween(2 * goals, 3 * goals + 8);
        data.H = XShake::GetPointBetween(goals + 1, 2 * goals);
    } else {
        data.AB = XShake::GetPointBetween(1, 20);
        // Without runs the hits stay at least 6 below the at-bats: 10 at-bats bound them by 4.
        // With 6 or fewer there are none.
        if (data.AB > 6) data.H = XShake::GetPoint(data.AB - 6);
    }
    // The bound is one less than the runs, and so also below the lowest possible number of hits.
    if (goals >= 2) data.HR = XShake::GetPoint(goals - 1);
    data.E = DrawErrors(gap);
    data.K = XShake::GetPoint(scored ? 8 : 5);
    data.SB = XShake::GetPoint(scored ? 1 : 2);
    return data;
}

// The form is drawn once and holds for the whole match. A status of 1 costs half the strength, 6
// changes nothing and 7 adds a tenth.
PlayerBattleClub::PlayerBattleClub(std::shared_ptr<ClubBase> club, PlayerBattle& battle)
    : IMakeFormationBattleClub(std::move(club)), status(XShake::GetPointBetween(1, 7)), _battle(battle) {}

void PlayerBattleClub::AddClubPlayers() {
    const Roster& roster = Club->GetPlayers();
    Players.reserve(roster.size());
    PlayingList.reserve(roster.size());
    for (const auto& member : roster) {
        // A roster member without a battle player is logged and left out, so Players can be
        // shorter than the roster.
        if (const auto player = NpcPlayerManager::Instance().GetBattlePlayer(member->GetID())) {
            AddPlayer(player->shared_from_this());
        } else {
            engine::Log::Info("battlePlayer = null , id ={}", member->GetID());
        }
    }
    // Comes after the loop, so that the user's own player has been added. Stays null when he isn't
    // in this club, which is what UserIn tests.
    UserPlayer = GetPlayer(User::Instance().GetID());
}

std::string PlayerBattleClub::GetCoachName() const {
    return Club && Club->Coach ? Club->Coach->GetName() : Lang::Get(LangID::None);
}

int PlayerBattleClub::GetOpponentGoal() const {
    const auto opponent = _battle.GetOpponentClub(Id());
    return opponent ? opponent->Goal.GetTotal() : 0;
}

int PlayerBattleClub::GetUserPlayerAdd() {
    // The add is kept after the first call that finds one. 0 means not known yet, so the question
    // is asked again until the user is on the field.
    if (_userPlayerAdd == 0 && UserPlayer && UserPlayer->IsPlaying()) _userPlayerAdd = Club->GetUserPlayerAdd();
    return _userPlayerAdd;
}

int PlayerBattleClub::GetPlayingAtk(bool needUserBuff, int clubGradeAdd) {
    return GetPlayingStrength(&BattlePlayer::GetAtk, needUserBuff, clubGradeAdd);
}

int PlayerBattleClub::GetPlayingDef(bool needUserBuff, int clubGradeAdd) {
    return GetPlayingStrength(&BattlePlayer::GetDef, needUserBuff, clubGradeAdd);
}

int PlayerBattleClub::GetPlayingStrength(int (BattlePlayer::*strengthOf)(), bool needUserBuff, int clubGradeAdd) {
    const int userAdd = GetUserPlayerAdd();
    int sum = 0;
    for (const auto& player : PlayingList) {
        // Substitutes don't count, even those who come on later.
        if (player->state == BattlePlayerState::FIRST) sum += (*player.*strengthOf)();
    }
    // A sum of 640 with a grade add of 5 and a user add of 10 gives 640 * 115 / 100 = 736. At
    // status 2 the form takes off 40 percent, which leaves 441.
    const int percent = clubGradeAdd + (needUserBuff ? userAdd : 0) + 100;
    const int strength = engine::WrappingMultiply(sum, percent) / 100;
    return engine::Truncate((1 + FormRatio(ClubRatios, status)) * strength);
}

void PlayerBattleClub::BattleResult(const BattleResultSetForData& data) {
    if (UserIn()) engine::Log::Info("玩家自己id俱乐部");
    // Loads this side into the helper's shared state, so it must precede the other calls, and the
    // other side must not be prepared until these are done. Hits go before at-bats and home runs
    // after hits, because each step counts what the one before dealt.
    PlayerShowHelper::PreparPlayingsShow(*this, PlayingList);
    PlayerShowHelper::CalculatePlayerGoal(*this, Goal.GetBattleGoal(), 1, BattleTime::TOTAL_TIME);
    PlayerShowHelper::CalculatePlayerH(*this, data.H);
    PlayerShowHelper::CalculatePlayerAB(*this, data.AB);
    PlayerShowHelper::CalculatePlayerHR(*this, data.HR);
    PlayerShowHelper::CalculatePlayerK(*this, data.K);
    // The weights add up to 100, so they read as percentages for none, one and two injuries.
    PlayerShowHelper::CalculatePlayerHurt(*this, 50, 30, 20);
    PlayerShowHelper::CalculatePlayerScore(*this, ResultType);
    CalculateUserPlayerBonus();
}

void PlayerBattleClub::CalculateUserPlayerBonus() {
    if (!UserPlayer) return;
    // Leaves PlayingList in order of score, which later readers of the list will see. Equal scores
    // keep their lineup order. Without the user the list isn't sorted.
    std::stable_sort(PlayingList.begin(), PlayingList.end(),
                     [](const auto& a, const auto& b) { return a->score > b->score; });
    for (int place = 0; place < BonusPlaces && place < std::ssize(PlayingList); ++place) {
        // The user gets a day's pay for a place among the three best: 700 a week gives 100.
        if (PlayingList[place].get() == UserPlayer) UserPlayer->bonus = User::Instance().GetWeekSalary() / DaysPerWeek;
    }
}

void PlayerBattleClub::PlayExtraTime() {
    for (const auto& player : PlayingList) {
        if (player->IsPlayingToEnd()) player->EndBattleTime = BattleTime::EXTRA_TIME;
    }
}

std::string PlayerBattleClub::ToString() {
    // Taken in a statement of its own, because C++ doesn't fix the order in which arguments are
    // evaluated, and the attack must draw the forms before the defence uses them.
    const int atk = GetPlayingAtk(true, 0);
    std::string text = fmt::format("{} Atk = {} Def = {}\n\n", Name(), atk, GetPlayingDef(true, 0));
    for (const auto& player : PlayingList) text += player->ToString() + '\n';
    return text;
}
