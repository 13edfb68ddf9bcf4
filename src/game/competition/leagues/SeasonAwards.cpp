/*
 * Closes a season by naming the champion, giving out the awards and ending the season for each
 * club. SeasonEnd fixes the order: the champion is needed for the playoff run given to the clubs,
 * and the MVP for the best team. The awards are drawn from StatisticsHelper, and several depend on
 * chances that grow with the user's average rating. Results go to the user's statistics and
 * honors, and some also to the league.
 */
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/messages/WorldMessages.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/HonorConfig.h"

namespace {

// What the user needs to be considered for an award on his ratings.
constexpr int WorstContendingRank = 6;
constexpr int FewestContendingMatches = 20;
// An average must lie above these marks to give any chance, and the excess sets how large it is.
constexpr double MvpRating = 8;
constexpr double BestTeamRating = 7;

constexpr int MvpCandidateClubs = 3;

// Each league has its own row in a run of honor ids.
void AnnounceLeagueHonor(int firstHonorId, int lastHonorId, int leagueId) {
    for (int id = firstHonorId; id <= lastHonorId; ++id) {
        const auto honor = FindConfig<HonorConfig>(id);
        // The search stops at the first missing id, so the rows must have no gap before the
        // league's own. At most one honor is added.
        if (!honor) return;
        if (honor->Param == leagueId) return User::Instance().HonorManager->AddHonor(id);
    }
}

}  // namespace

void Season::SeasonEnd() {
    SeasonBase::SeasonEnd();
    OffSeason = true;

    SelectChampion();
    SelectLeagueMvp();
    SelectLeagueBestTeam();
    SelectGoldenBootAward();
    CheckUserStatisticsBest();

    // Every club stores the run of the user's club: only his club is ever given a target.
    PlayoffRun run;
    // Champion must already be chosen here. Being in the final's list means having won a Top4
    // series, which is what UnitChampion records. Leagues without playoffs pass the run as it was
    // constructed.
    if (HasPlayoffs()) {
        run = {.Top8 = UserEnterMLBTop8(),
               .AreaChampion = UserWinDivisionChanmpion,
               .UnitChampion = UserEnterMLBTop2(),
               .FinalChampion = Champion && Champion->UserIn};
    }
    for (const auto& club : ClubList) {
        club->CheckSeasonTargetAchieve(run);
        club->SeasonEnd(Lid, Id, run);
    }
}

engine::Ptr<Club> Season::FindChampion() const {
    // In the user's big league only a won final makes a champion, so the result is null while the
    // final is undecided. Elsewhere no series are counted and the head of ClubList takes the
    // title.
    if (HasPlayoffs() && _league->UserIn()) return GetFinalWinner();
    return ClubList.empty() ? nullptr : ClubList.front().get();
}

void Season::SelectChampion() {
    engine::Log::Info("联赛id:{}", Lid);
    Champion = FindChampion();
    if (!Champion) return;

    const auto& user = User::Instance();
    Champion->AddChampion(Lid, 1);
    user.MessageManager->Add<ChampionMessage>(Champion->Id, Lid);
    // Any champion gets the title and the message, but the honor and the user's own count need him
    // in that club.
    if (!Champion->UserIn) return;
    AnnounceLeagueHonor(HonorId::S_LEAGUE_CHAMPION_BEGIN, HonorId::S_LEAGUE_CHAMPION_END, Lid);
    user.StatisticsManager->AddChampion(Lid, 1);
}

// The user's average rating; 0 unless he played enough for a club near the top.
double Season::GetUserContendingAverage() const {
    const auto& user = User::Instance();
    const auto club = user.ClubManager->Club;
    const int matches = StatisticsHelper->GetPlayerCount(StatisticsType::PlayingCount, user.GetID());
    if (!StatisticsHelper->HaveUserPlayerData || !club) return 0;
    // Rank 6 with 20 matches just qualifies. The 0 returned otherwise lies below both award marks,
    // and the minimum also keeps the division below from dividing by zero.
    if (club->Rank > WorstContendingRank || matches < FewestContendingMatches) return 0;
    return StatisticsHelper->UserPlayerTotalScore / matches;
}

bool Season::CheckUserPlayerLeagueMvp() const {
    const double excess = GetUserContendingAverage() - MvpRating;
    // An average of 9 gives 1 * 0.25 * 100 = 25 percent, 8.5 gives 6.25, cut to 6, and 10 gives
    // 100. The sign is tested first because squaring would turn an average of 0 into a certain
    // win.
    return excess > 0 && XShake::PercentageResult(engine::Truncate(excess * excess * 0.25 * 100));
}

int Season::GetNpcPlayerMvp() const {
    int bestId = 0;
    // Starting below zero lets a player with no goals, assists or steals be chosen. The id stays 0
    // only when the candidate clubs have no players.
    int bestValue = -1;
    for (int place = 0; place < MvpCandidateClubs && place < std::ssize(ClubList); ++place) {
        for (const auto& player : ClubList[place]->GetPlayers()) {
            const auto count = [&](int type) { return StatisticsHelper->GetPlayerCount(type, player->GetID()); };
            // Steals are divided as integers: 30 goals, 40 assists and 14 steals make 30 + 40 + 2
            // = 72. On a tie the player found first stays, so the club earlier in the list has the
            // advantage.
            const int value =
                count(StatisticsType::Goal) + count(StatisticsType::Assists) + count(StatisticsType::StealsStls) / 5;
            if (value <= bestValue) continue;
            bestValue = value;
            bestId = player->GetID();
        }
    }
    return bestId;
}

void Season::SelectLeagueMvp() {
    if (!StatisticsHelper->HaveUserPlayerData) return;

    const auto& user = User::Instance();
    const int mvpId = CheckUserPlayerLeagueMvp() ? user.GetID() : GetNpcPlayerMvp();
    // Comparing ids also covers the case where the search by statistics finds the user after his
    // own chance has failed.
    if (mvpId == user.GetID()) {
        user.StatisticsManager->AddLeagueMvp(Lid);
        AnnounceLeagueHonor(HonorId::LEAGUE_MVP_BEGAN, HonorId::LEAGUE_MVP_END, Lid);
    }
    // Stored for other players too, since SelectLeagueBestTeam compares it with the user's id.
    _league->MvpPlayerId = mvpId;
}

void Season::SelectLeagueBestTeam() {
    if (!StatisticsHelper->HaveUserPlayerData || !_league->UserIn()) return;

    const auto& user = User::Instance();
    const double excess = GetUserContendingAverage() - BestTeamRating;
    // An average of 8.5 is 1.5 above the mark and gives 2.25 / 9 * 100 = 25 percent, and 10 gives
    // 100. An MVP gets 100 whatever his average.
    int percent = excess > 0 ? engine::Truncate(excess * excess / 9 * 100) : 0;
    if (_league->MvpPlayerId == user.GetID()) percent = 100;
    if (XShake::PercentageResult(percent)) ++user.StatisticsManager->BestTeam;
}

void Season::SelectGoldenBootAward() {
    const auto& user = User::Instance();
    // The award is recorded only for the user. When another player leads, the league's
    // GoldenBootAwardPlayerId is left as it was.
    if (!StatisticsHelper->HaveUserPlayerData || StatisticsHelper->GetMaxGoalPlayerId() != user.GetID()) return;
    ++user.StatisticsManager->GoldenBootAward;
    _league->GoldenBootAwardPlayerId = user.GetID();
}

void Season::CheckUserStatisticsBest() {
    using namespace StatisticsType;
    const auto& user = User::Instance();
    // Each category led adds one to a count kept by type and league, so leading in goals counts
    // here besides the golden boot.
    for (const int type : {Goal, Assists, StealsStls, ZeroKeeper}) {
        const auto leader = StatisticsHelper->GetRankTop(type);
        if (leader && leader->Id == user.GetID()) ++user.StatisticsManager->StatisticsBest[type][Lid];
    }
}
