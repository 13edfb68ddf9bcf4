/*
 * Books a finished match into the player's career and answers questions about his recent form and
 * the play-offs. EndBattle is the entry: it records the match, shares out experience and, if the
 * player belonged to a side, settles fans, health, money, counters, statistics and achievements.
 * The history runs from newest to oldest, and the form queries depend on that order. Play-off
 * games go into one list per round, from which wins are counted by club and season.
 */
#include "game/career/history/UserBattleManager.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "engine/Numbers.h"
#include "game/career/SavedFields.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleHistory.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeaguePhase.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/save/records/BattleSaveData.h"

using namespace engine;
using AchievementConst::AchievementId;
using MoneyReason = AppEventConst::MONEY_CHANGE_REASON;

namespace {

using Records = std::vector<UserBattleHistory>;

// Counts over the history reach back no further than this many matches.
constexpr std::size_t HistoryLength = 100;
constexpr int GuaranteedStarts = 3;

// Relies on the newest match standing first. The count is clamped to what exists: 10 asked of 4
// records gives 4, and a negative count gives none. The span only views the vector, so the vector
// must not change while it is in use.
std::span<const UserBattleHistory> Newest(const Records& history, int count) {
    return std::span(history).first(std::min<std::size_t>(std::max(count, 0), history.size()));
}

void RecordPlayoffGame(Records& round, const PlayerBattle& battle) {
    if (battle.Type == BattleType::LEAGUE) round.emplace_back(battle);
}

// The club's games of that round in the running season.
Records GamesOf(const Records& round, int clubId) {
    const auto club = ClubManager::Instance().GetClub(clubId);
    // Checked before the league is asked for its season, which needs a club.
    if (round.empty() || !club) return {};
    const int seasonId = club->GetBelongLeague()->GetNowSeasonId();
    Records games;
    std::ranges::copy_if(round, std::back_inserter(games), [&](const UserBattleHistory& game) {
        // The recorders append to a round's list without clearing it, so the season test keeps
        // earlier years out.
        return game.SeasonId == seasonId && (game.HomeClubId == clubId || game.AwayClubId == clubId);
    });
    return games;
}

// Expects games that GamesOf has already filtered: a game where the club is not at home is read
// from the away side.
int CountWins(const Records& games, int clubId) {
    return static_cast<int>(std::ranges::count_if(games, [clubId](const UserBattleHistory& game) {
        return (game.HomeClubId == clubId ? game.HomeBattleResultType : game.AwayBattleResultType) ==
               BattleResultType::WIN;
    }));
}

void ShareOutExperience(const PlayerBattle& battle) {
    auto& user = User::Instance();
    // Any remainder of the division is dropped. The shares are set even when the player took no
    // part, but the medicine experience needs him to have played.
    const int share = battle.GetAssignedExp() / GameConst::ASSIGNED_EXP_COUNT;
    user.SetAssignedExp(share);
    user.SetAssignedExpCount(GameConst::ASSIGNED_EXP_COUNT);
    const auto player = battle.GetUserPlayer();
    if (player && player->IsPlaying()) user.AddMedicineExp(share);
}

void WinFans(const PlayerBattle& battle, const BattlePlayer& player) {
    // A rating of 7.5 draws from 22 to 37. Scoring adds one further draw from 10 to 20, however
    // many goals he made. Without a club the prestige is 0, and so is the gain.
    const int forRating = XShake::GetPointBetween(Truncate(3 * player.score), Truncate(5 * player.score));
    const int forScoring = player.goal > 0 ? XShake::GetPointBetween(10, 20) : 0;
    const auto& user = User::Instance();
    user.Model->AddFans(
        Truncate(user.ClubManager->GetClubPrestige() * (battle.GetPrestige() * (forRating + forScoring))));
}

// Runs at the end of EndBattle, because checks that get no argument can only go by what the career
// has already recorded.
void CheckAchievements(PlayerBattle& battle, BattlePlayer& player) {
    using enum AchievementId;
    auto& achievements = AchievementManager::Instance();
    achievements.Check(InStartLineup, &player);
    achievements.Check(StartLineupForAll, &player);
    achievements.Check(MVPInFirstBattle);
    achievements.Check(BattleInOneYear);
    achievements.Check(GoalInOneYear);
    achievements.Check(MVP, player.mvp);
    achievements.Check(Goal3InOneBattle, &player);
    achievements.Check(Assist3InOneBattle, &player);
    achievements.Check(BattleInChampionLeague, battle.Type);
    achievements.Check(GoalInNationalTeam, &battle);
    achievements.Check(Goal4InOneBattle, &player);
    achievements.Check(Goal5InOneBattle, &player);
    achievements.Check(GoalInFirst3Minute, &player);
    achievements.Check(DrawBall, &battle);
    achievements.Check(WinningBallWithoutExtraTime, &battle);
    achievements.Check(WinInShootTimeAndGoal, &battle);
    achievements.Check(WinInShootTimeButLoseGoal, &battle);
    achievements.Check(WinInExtraTime, &battle);
    achievements.Check(BattleForNationalTeam, battle.Type);
    achievements.Check(ContinuousInStartLineup);
    achievements.Check(ContinuousVictoryInOneClub);
    achievements.Check(ContinuousNoLoseInOneClub);
    achievements.Check(NineAgainstZero, &battle);
    achievements.Check(Goal5In9Minute, &player);
    achievements.Check(MVPWhenRedCard, &player);
    achievements.Check(HatTrickInOneSeason);
    achievements.Check(GoalInOneSeason);
    achievements.Check(AssistInOneSeason);
    achievements.Check(InjuryInOneSeason);
    achievements.Check(HatTrickInLife);
    achievements.Check(ZeroKeeperInLife);
    achievements.Check(GoalAsBack, &player);

    // A free agent, such as one who plays for another kind of team, skips the checks that need a
    // club.
    const auto club = User::Instance().ClubManager->Club;
    if (!club) return;
    achievements.Check(ClubGoalInOneSeason, club.Get());
    achievements.Check(ClubResultInOneSeason, club.Get());
    achievements.Check(HatTrickAgainstOldClub, &battle);
}

}  // namespace

void UserBattleManager::PrepareBattle() {
    // Drops the previous match, which EndBattle leaves in CurBattle for later readers.
    CurBattle = nullptr;
}

void UserBattleManager::EndBattle(const std::shared_ptr<PlayerBattle>& battle) {
    if (!battle) return;
    CurBattle = battle;
    // The record and the experience come before the test for the player, so a match without him
    // still enters the history.
    AddHistory(*battle);
    ShareOutExperience(*battle);
    const auto player = battle->GetUserPlayer();
    if (!player) return;

    auto& user = User::Instance();
    WinFans(*battle, *player);
    // A player who stayed on the bench loses no health, but he still gets his bonus and is counted
    // below.
    if (player->IsPlaying()) user.DelHPByBattle();
    user.AddMoney(player->bonus, MoneyReason::BattleBonus);
    AddPlayTimes(*player);
    user.StatisticsManager->BattleEnd(*battle);
    CheckAchievements(*battle, *player);
}

void UserBattleManager::AddHistory(const PlayerBattle& battle) {
    if (battle.Type != BattleType::LEAGUE) return;
    // Inserted at the front to keep the newest first, so the resize cuts off the oldest record.
    _historyList.emplace(_historyList.begin(), battle);
    if (_historyList.size() > HistoryLength) _historyList.resize(HistoryLength);
}

void UserBattleManager::AddPlayTimes(const BattlePlayer& player) {
    // Counts benched matches too, unlike PlayingTimes, and MustPlaying goes by this total.
    ++TotalPlayTimes;
    if (player.IsPlaying()) ++PlayingTimes;

    const bool lostHisPlace = !player.IsPlaying() && player.NotPlayReason == Reason::NotPlayCompete;
    // Counts matches in a row that he missed for this one reason. Playing, or missing out for
    // another reason, sets it back to 0.
    _needLosAngelesTrain = lostHisPlace ? _needLosAngelesTrain + 1 : 0;
    // The counter is not reset here, so each further match of the same run triggers it again.
    if (_needLosAngelesTrain >= NEED_LOSANGELES_TRAIN_MIN_TIMES) User::Instance().TrainManager->TriggerLosAngeles4am();
}

// The three recorders differ only in the list they fill, and like the history they accept league
// matches alone.
void UserBattleManager::EndMLB8To4Battle(const PlayerBattle& battle) {
    RecordPlayoffGame(_mlb8To4HistoryList, battle);
}

void UserBattleManager::EndMLB4To2Battle(const PlayerBattle& battle) {
    RecordPlayoffGame(_mlb4To2HistoryList, battle);
}

void UserBattleManager::EndMLB2To1Battle(const PlayerBattle& battle) {
    RecordPlayoffGame(_mlb2To1HistoryList, battle);
}

Records UserBattleManager::GetMLB8To4BattleListByClubId(int clubId) const {
    return GamesOf(_mlb8To4HistoryList, clubId);
}

Records UserBattleManager::GetMLB4To2BattleListByClubId(int clubId) const {
    return GamesOf(_mlb4To2HistoryList, clubId);
}

Records UserBattleManager::GetMLB2To1BattleListByClubId(int clubId) const {
    return GamesOf(_mlb2To1HistoryList, clubId);
}

// An unknown phase has no wins, so ClubRiseToNextPhase answers false for it.
int UserBattleManager::GetClubWinNum(int leaguePhaseType, int clubId) const {
    switch (leaguePhaseType) {
        case LeaguePhase::Top8: return CountWins(GetMLB8To4BattleListByClubId(clubId), clubId);
        case LeaguePhase::Top4: return CountWins(GetMLB4To2BattleListByClubId(clubId), clubId);
        case LeaguePhase::Final: return CountWins(GetMLB2To1BattleListByClubId(clubId), clubId);
        default: return 0;
    }
}

bool UserBattleManager::ClubRiseToNextPhase(int leaguePhaseType, int clubId) const {
    // The best of five, then the best of seven.
    return GetClubWinNum(leaguePhaseType, clubId) >= (leaguePhaseType == LeaguePhase::Top8 ? 3 : 4);
}

// Gives the sum of the ratings, or 0 when the test fails. Matches for other clubs are skipped
// without failing it, but one missed or poorly rated match for this club does. With a minimum of
// 7, ratings of 7.5, 8 and 7 give 22.5, and a 6.9 among them gives 0.
double UserBattleManager::CheckBattleScore(int clubid, int maxcount, double minscore) const {
    if (std::ssize(_historyList) < maxcount) return 0;
    double sum = 0;
    for (const auto& record : Newest(_historyList, maxcount)) {
        if (record.UserClubId != clubid) continue;
        if (!record.IsPlaying() || record.UserScore < minscore) return 0;
        sum += record.UserScore;
    }
    return sum;
}

double UserBattleManager::GetTenBattleScoreAve(int seasonId, int clubId) const {
    constexpr int matches = 10;
    double sum = 0;
    for (const auto& record : Newest(_historyList, matches)) {
        if (record.SeasonId == seasonId && record.UserClubId == clubId) sum += record.UserScore;
    }
    // Divides by ten even if fewer matches fit, so a short record pulls the average down: five
    // matches rated 8 give 4.
    return sum / matches;
}

// Returns matches played, MVP awards and goals, in that order. Matches he sat out are left out of
// all three.
std::array<int, 3> UserBattleManager::GetClubSeasonPlayingCount(int seasonId, int clubId) const {
    int played = 0;
    int mvps = 0;
    int runs = 0;
    for (const auto& record : _historyList) {
        if (record.SeasonId != seasonId || record.UserClubId != clubId || !record.IsPlaying()) continue;
        ++played;
        if (record.Mvp) ++mvps;
        runs += record.Goal;
    }
    return {played, mvps, runs};
}

int UserBattleManager::GetInClubPlayingCount(int clubId, int count) const {
    int played = 0;
    for (const auto& record : Newest(_historyList, count)) {
        // Stops at the first match for another club instead of skipping it, so an earlier spell at
        // the same club does not count. Played, benched, played, then another club gives 2.
        if (record.UserClubId != clubId) break;
        if (record.IsPlaying()) ++played;
    }
    return played;
}

bool UserBattleManager::IsNotPlayingInLastMatch() const {
    // An empty history counts as not having played.
    return _historyList.empty() || !_historyList.front().IsPlaying();
}

bool UserBattleManager::IsLastMvp(int clubId) const {
    return !_historyList.empty() && _historyList.front().UserClubId == clubId && _historyList.front().Mvp;
}

// True for the first three matches he is listed in, whether he plays or not.
bool UserBattleManager::MustPlaying() const {
    return TotalPlayTimes < GuaranteedStarts;
}

bool UserBattleManager::IsMvpInFirstBattle() const {
    // Holds only while the history has a single record, so the second league match ends it.
    return _historyList.size() == 1 && _historyList.front().Mvp;
}

// Begins once the guaranteed starts are used up, and lasts until FirstMvpBuffEnd sets the flag.
bool UserBattleManager::NeedFirstMvp() const {
    return !MustPlaying() && !FirstMvpFlag;
}

void UserBattleManager::FirstMvpBuffEnd() {
    FirstMvpBuff = false;
    FirstMvpFlag = true;
}

// A member, unlike its namesake for the club, because it reaches the private lists. Some names
// differ between the two sides, so the pairs have to be matched with care. FirstMvpBuff and the
// missed-match counter are not paired, so a load leaves them as they are.
template <class Manager, class Record, class Copy>
void UserBattleManager::PairSavedFields(Manager& manager, Record& record, Copy copy) {
    copy(manager._historyList, record.HistoryList);
    copy(manager.SeasonCdEndTime, record.SeasonCdEndTime);
    copy(manager.SeasonEndRoundId, record.TodaySeasonEndCount);
    copy(manager.UpdateTime, record.UpdateTime);
    copy(manager.PlayingTimes, record.PlayTimes);
    copy(manager.TotalPlayTimes, record.TotalPlayTimes);
    copy(manager.FirstMvpFlag, record.FirstMvpFlag);
    copy(manager._mlb8To4HistoryList, record.MLB8To4HistoryList);
    copy(manager._mlb4To2HistoryList, record.MLB4To2HistoryList);
    copy(manager._mlb2To1HistoryList, record.MLB2To1HistoryList);
}

BattleSaveData UserBattleManager::PackData() const {
    BattleSaveData data;
    PairSavedFields(*this, data, CopyIntoRecord{});
    return data;
}

void UserBattleManager::LoadData(const std::optional<BattleSaveData>& data) {
    // Without a saved record the current state stays untouched.
    if (data) PairSavedFields(*this, *data, CopyFromRecord{});
}

// Every field returns to its initial value, including those that are not saved.
void UserBattleManager::Dispose() {
    *this = {};
}
