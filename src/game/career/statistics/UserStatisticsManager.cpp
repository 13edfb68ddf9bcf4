/*
 * Turns finished matches into career statistics: totals, streaks, titles and counters by season
 * and club. BattleEnd leads the way, first updating the result streaks and career totals and then
 * filing the match's counters in one of the competition books. Titles and league awards come in
 * through their own Add methods, and UserHonorManager reads the counts back to decide on honors.
 * PackData and LoadData share one field list, and LoadData also moves an old save's yearly log
 * into the newer fields.
 */
#include "game/career/statistics/UserStatisticsManager.h"

#include "game/career/GameTime.h"
#include "game/career/SavedFields.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/statistics/GameData.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"
#include "game/save/records/StatisticsSaveData.h"

using AchievementConst::AchievementId;

namespace {

// Used for both packing and loading, so a statistic added to the manager has to be listed here to
// survive a save.
template <class Manager, class Record, class Copy>
void PairSavedFields(Manager& manager, Record& record, Copy copy) {
    copy(manager.Mvp, record.Mvp);
    copy(manager.GoldenBootAward, record.GoldenBootAward);
    copy(manager.BestTeam, record.BestTeam);
    copy(manager.LeagueMvp, record.LeagueMvp);
    copy(manager.WinCount, record.WinCount);
    copy(manager.TotalGoal, record.TotalGoal);
    copy(manager.TotalPlayingCount, record.TotalPlayingCount);
    copy(manager.EuropeMvp, record.EuropeMvp);
    copy(manager.EuropeGoldenBoot, record.EuropeGoldenBoot);
    copy(manager.LeagueChampion, record.LeagueChampion);
    copy(manager.LeagueMvpDic, record.LeagueMvpDic);
    copy(manager.NewYearLogData, record.NewYearLogData);
    copy(manager.WorldPlayer, record.WorldPlayer);
    copy(manager.ChampionsLeagueGameDataManager, record.ChampionsLeagueGameDataManager);
    copy(manager.NormalLeagueGameDataManager, record.NormalLeagueGameDataManager);
    copy(manager.WCLGameDataManager, record.WCLGameDataManager);
    copy(manager.WCLMvp, record.WCLMvp);
    copy(manager.WCLGoldenBoot, record.WCLGoldenBoot);
    copy(manager.ChampionsLeagueChampion, record.ChampionsLeagueChampion);
    copy(manager.StatisticsBest, record.StatisticsBest);
    copy(manager.ContinuousCLChampion, record.ContinuousCLChampion);
    copy(manager.ContinuousNoLose, record.ContinuousNoLose);
    copy(manager.ContinuousFirst, record.ContinuousFirst);
    copy(manager.ContinuousEuropeGoldenBoot, record.ContinuousEuropeGoldenBoot);
    copy(manager.ContinuousEuropeMvp, record.ContinuousEuropeMvp);
    copy(manager.ContinuousSeasonReward, record.ContinuousSeasonReward);
    copy(manager.ContinuousWorldPlayerCandidate, record.ContinuousWorldPlayerCandidate);
    copy(manager.diamondCost, record.diamondCost);
    copy(manager.ContinuousHealthSeason, record.ContinuousHealthSeason);
    copy(manager.BattleCountInOneWorldCupWithGoal, record.BattleCountInOneWorldCupWithGoal);
    copy(manager.MLBWorldGameDataManager, record.MLBWorldGameDataManager);
    copy(manager.MLBAreaChampionNum, record.MLBAreaChampionNum);
    copy(manager.MLBUnitChampionNum, record.MLBUnitChampionNum);
}

// A league without an entry counts as 0.
int CountAt(const engine::OrderedMap<int, int>& byLeague, int lid) {
    const int* count = byLeague.Find(lid);
    return count ? *count : 0;
}

// Flags become 0 or 1. A player with a red card gets no yellow card counted for the same match,
// and a hat trick counts once however many goals follow: six goals still give 1. The phase and the
// league stay 0 until BattleEnd fills them in.
GameData CountersOf(const BattlePlayer& player) {
    return {
        .PlayingCount = player.IsPlaying(),
        .SubstituteCount = player.state == BattlePlayerState::SUBSTITUTE_PLAYING,
        .MvpCount = player.mvp,
        .GoalCount = player.goal,
        .AssistsCount = player.assists,
        .RedCardCount = player.HaveRedCard(),
        .YellowCardCount = player.yellowCard > 0 && !player.HaveRedCard(),
        .StealsStlsCount = player.stealsStls,
        .HurtCount = player.hurt,
        .ZeroKeeperCount = player.zeroKeeper,
        .BlockCount = player.block,
        .HatTrickCount = player.goal >= 3,
        .AB = player.AB,
        .H = player.H,
        .HR = player.HR,
        .K = player.K,
    };
}

}  // namespace

void UserStatisticsManager::BattleEnd(const PlayerBattle& battle) {
    const auto league = LeagueManager::Instance().GetLeague(battle.LeagueId);
    const auto player = battle.GetUserPlayer();
    // Without a league, a running season or the user's player, the match leaves no trace in the
    // statistics, not even in the win count.
    if (!league || !league->GetNowSeason() || !player) return;

    CountResult(battle.GetUserBattleResult());
    CountCareerTotals(*player);

    GameData counters = CountersOf(*player);
    // By now the result and the career totals have been counted, so a match in which he did
    // nothing still moves the streaks. It just adds no record to a book.
    if (counters.IsEmpty()) return;
    counters.LeaguePhaseType = league->LeaguePhaseType;
    counters.Lid = league->Lid;
    // Only an MLB match in a phase above 0 goes to the separate book. Phases of other leagues stay
    // in the normal one.
    const bool playoffs = counters.LeaguePhaseType > 0 && counters.Lid == GameConst::LEAGUE_MLB;
    auto& book = playoffs ? MLBWorldGameDataManager : NormalLeagueGameDataManager;
    // The key is the year in which the season began, so matches after New Year stay with the rest
    // of their season.
    book.AddRecord(league->GetNowSeason()->GetBeginYear(), player->ClubId(), counters);
    // Comes after AddRecord, so this match is already in the book when the achievement is checked.
    AchievementManager::Instance().Check(AchievementId::MVPInOneSeason);
}

// A draw ends the winning streak but extends the unbeaten one. After a win, a draw and a defeat,
// ContinuousWinCount has gone 1, 0, 0 and ContinuousNoLoseCount 1, 2, 0. The unbeaten run is also
// kept in this class, tied to the club.
void UserStatisticsManager::CountResult(int resultType) {
    auto& clubs = *User::Instance().ClubManager;
    if (resultType == BattleResultType::WIN) {
        ++WinCount;
        ++clubs.ContinuousWinCount;
    } else {
        clubs.ContinuousWinCount = 0;
    }

    if (resultType == BattleResultType::LOSE) {
        clubs.ContinuousNoLoseCount = 0;
        MissContinuousNoLoseCount();
    } else {
        ++clubs.ContinuousNoLoseCount;
        AddContinuousNoLoseCount();
    }
}

void UserStatisticsManager::CountCareerTotals(const BattlePlayer& player) {
    // Anything but a place in the starting team resets the streak, even coming on as a substitute.
    ContinuousFirst = player.state == BattlePlayerState::FIRST ? ContinuousFirst + 1 : 0;
    if (player.IsPlaying()) ++TotalPlayingCount;
    if (player.mvp) {
        // Raised before the honor is announced, so the count behind the honor already includes
        // this match.
        ++Mvp;
        const auto& user = User::Instance();
        user.HonorManager->AddHonor(HonorId::MVP);
        user.ClubManager->AddGoodFeeling(GoodFeelingConst::GET_MVP);
        AchievementManager::Instance().AddMVPByPlayerPosition(player.GetPositionId());
    }
    if (player.goal > 0) {
        // The goals are added before the check so that the achievement is tested against the new
        // total.
        TotalGoal += player.goal;
        AchievementManager::Instance().Check(AchievementId::GoalInLife);
    }
}

// Takes a snapshot of the abilities at most once per calendar year. Storing the current time as
// CTime is what makes further calls in the same year return early.
void UserStatisticsManager::YearLog() {
    if (!CheckClearSeason()) return;
    NewYearLogData = {.AbilityList = User::Instance().AbilityManager->GetAbilityList(), .CTime = GameTime::NowTime};
}

// Compares calendar years, not elapsed time: a log of 31 December is out of date on 1 January,
// while one of 1 January lasts until the year ends.
bool UserStatisticsManager::CheckClearSeason() const {
    return TimeStamp::GetDateTime(GameTime::NowTime).Year != TimeStamp::GetDateTime(NewYearLogData.CTime).Year;
}

void UserStatisticsManager::AddChampion(int lid, int count) {
    // A league's first title creates its entry, starting from 0.
    LeagueChampion[lid] += count;
}

// The total and the count by league are raised together, because GetLeagueMvpCount takes the total
// from LeagueMvp and does not add up the leagues.
void UserStatisticsManager::AddLeagueMvp(int lid) {
    ++LeagueMvp;
    ++LeagueMvpDic[lid];
}

void UserStatisticsManager::AddMLBAreaChampion(int /*count*/) {
    ++MLBAreaChampionNum;
}

void UserStatisticsManager::AddMLBUnitChampion(int /*count*/) {
    ++MLBUnitChampionNum;
}

int UserStatisticsManager::GetLeagueMvpCount(int lid) const {
    return lid == 0 ? LeagueMvp : CountAt(LeagueMvpDic, lid);
}

// As with the MVP count, a lid of 0 stands for all leagues together. Here the total is summed from
// the entries, so two titles in one league and one in another give 3.
int UserStatisticsManager::GetLeagueChampionCount(int lid) const {
    return lid == 0 ? GetTotalChampionCount() : CountAt(LeagueChampion, lid);
}

int UserStatisticsManager::GetTotalChampionCount() const {
    int total = 0;
    for (const auto& [lid, titles] : LeagueChampion) total += titles;
    return total;
}

// Extend compares the club with that of the last call: after four unbeaten matches for one club,
// the first for another sets the count to 1, not 5.
void UserStatisticsManager::AddContinuousNoLoseCount() {
    ContinuousNoLose.Extend(User::Instance().GetClubId());
}

void UserStatisticsManager::AddContinuousCLChampion() {
    ContinuousCLChampion.Extend(User::Instance().GetClubId());
}

StatisticsSaveData UserStatisticsManager::PackData() const {
    StatisticsSaveData data;
    PairSavedFields(*this, data, CopyIntoRecord{});
    return data;
}

// Without a record the present values stay as they are.
void UserStatisticsManager::LoadData(const std::optional<StatisticsSaveData>& data) {
    if (!data) return;
    PairSavedFields(*this, *data, CopyFromRecord{});
    // Has to follow the field copy, which would otherwise overwrite what is moved over here. A
    // CTime of 0 marks a log with nothing to take over.
    if (const auto& oldLog = data->YearLogData; oldLog && oldLog->CTime != 0) {
        NewYearLogData = {.AbilityList = oldLog->AbilityList, .CTime = oldLog->CTime};
        // Files the log under the running season and the current club, so the leagues and the
        // user's club must be loaded before this call.
        NormalLeagueGameDataManager.LoadFromYearLogData(*oldLog);
    }
}

void UserStatisticsManager::Dispose() {
    *this = {};
}
