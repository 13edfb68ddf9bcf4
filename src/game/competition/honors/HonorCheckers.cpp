/*
 * Settles an award in two steps: a notice that publishes names, and a reward that goes to the user
 * or, in the base class, to a nominee drawn by weight. HonorCheckerBase asks the subclass whether
 * the user takes part, then builds a shortlist that both steps share, in memory and through the
 * preferences. EuropeGoldenChecker replaces both steps and works from a scorer ranking of its own,
 * which it rebuilds in each of them.
 */
#include "game/competition/honors/HonorCheckers.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "engine/Preferences.h"
#include "engine/Strings.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/WorldHonorConfig.h"
#include "game/panels/BattleResultUIManager.h"

namespace {

constexpr std::array TopLeagues{1011, 1021, 1031, 1041, 1051};
constexpr int TopScorerCount = 10;

// One MVP title in any of the five leagues is enough; a league that GetLeague cannot supply is
// passed over.
bool IsUserTopLeagueMvp() {
    return std::any_of(TopLeagues.begin(), TopLeagues.end(), [](int lid) {
        const auto league = LeagueManager::Instance().GetLeague(lid);
        return league && league->MvpPlayerId == User::Instance().GetID();
    });
}

// A nominated user takes one of the three places, which leaves two for the others.
int NpcPlaces(bool userIn) {
    return HonorCheckerBase::MAX_PLAYER_IN - (userIn ? 1 : 0);
}

}  // namespace

// Id is kept even when no such player is found; strength and weight are then 0.
HonorCheckerNpcPlayer::HonorCheckerNpcPlayer(int id) : Id(id), Player(NpcPlayerManager::Instance().GetNpcPlayer(id)) {}

int HonorCheckerNpcPlayer::GetAtkAndDef() const {
    return Player ? Player->GetAtkAndDef() : 0;
}

// Strength is scaled by a bonus for list rank plus one for club rank. At strength 100, rank 1 in a
// club ranked 2 gives 100 * (5 + 5) = 1000, and rank 3 in a club ranked 8 gives 100 * (3 + 0) =
// 300. Before the list is ranked, Rank is 99 and its bonus is 0.
int HonorCheckerNpcPlayer::GetWeight() const {
    if (!Player || !Player->Club || Player->Club->UserIn) return 0;
    return GetAtkAndDef() * (std::max(6 - Rank, 0) + std::max(7 - Player->Club->Rank, 0));
}

bool HonorCheckerBase::IsTimeToNotice(std::int64_t before, std::int64_t now) const {
    // Both ends count, so a date equal to before or to now is a hit.
    return before <= _config->NoticeTime && _config->NoticeTime <= now;
}

bool HonorCheckerBase::IsTimeToReward(std::int64_t before, std::int64_t now) const {
    return before <= _config->RewardTime && _config->RewardTime <= now;
}

void HonorCheckerBase::DoNotice() {
    const bool userIn = IsUserIn();
    BattleResultUIManager::Instance().AddWorldHonorNotice(_config->id, userIn, MakeNameList(userIn));
}

void HonorCheckerBase::DoReward() {
    const bool userIn = IsUserIn();
    // The user's chance is tested only after a nomination, and the return keeps a second winner
    // from being drawn.
    if (userIn && IsUserGetReward()) {
        DoUserGetHonor();
        return;
    }
    // The list must be ranked before the draw, since GetWeight uses Rank; after a restart it may
    // still be empty here.
    MakeNpcInList(userIn);
    BattleResultUIManager::Instance().AddWorldHonorReward(_config->id, userIn, DrawNpcWinner());
}

int HonorCheckerBase::DrawNpcWinner() const {
    XShakeBucket<int> nominees;
    for (const auto& nominee : _list) nominees.AddItem(nominee.GetWeight(), nominee.Id);
    // With nothing in the bucket, the winner comes straight from the candidates of the row.
    return nominees.GetCount() > 0 ? nominees.GetOne() : _config->GetCandidateOne();
}

void HonorCheckerBase::MakeNpcInList(bool userIn) {
    // A filled list is kept as it is, so the notice and the reward of one checker see the same
    // nominees and ranks.
    if (!_list.empty()) return;
    for (const int id : LoadOrDrawShortlist(userIn)) _list.emplace_back(id);
    // Strongest first; equals keep the order of the ids, so strengths 80, 90, 80 give ranks 2, 1,
    // 3.
    std::stable_sort(_list.begin(), _list.end(),
                     [](const auto& a, const auto& b) { return a.GetAtkAndDef() > b.GetAtkAndDef(); });
    int rank = 0;
    for (auto& nominee : _list) nominee.Rank = ++rank;
}

// Stored ids count only while the stored year equals the row's YearTitle, so a new title brings a
// new draw. userIn sets the size of a fresh draw; a stored list comes back at its stored length.
std::vector<int> HonorCheckerBase::LoadOrDrawShortlist(bool userIn) const {
    namespace Preferences = engine::Preferences;
    const std::string yearKey = HonorTypeKey + std::to_string(GetHonorId());
    const std::string playersKey = HonorPlayerKey + std::to_string(GetHonorId());
    const std::string year = _config->YearTitle;

    std::vector<int> ids;
    if (Preferences::GetString(yearKey) == year) {
        for (const auto& piece : engine::Strings::Split(Preferences::GetString(playersKey), '|')) {
            // Pieces that are not numbers are dropped, and a list left with none is drawn again
            // below.
            if (const auto id = engine::Strings::ParseInt(piece)) ids.push_back(*id);
        }
    }
    if (ids.empty()) ids = _config->GetCandidatesX(NpcPlaces(userIn));

    Preferences::SetString(yearKey, year);
    // Ids 12, 7 and 30 are stored as 12|7|30, the form that Split takes apart.
    Preferences::SetString(playersKey, fmt::format("{}", fmt::join(ids, "|")));
    return ids;
}

std::vector<std::string> HonorCheckerBase::MakeNameList(bool userIn) {
    MakeNpcInList(userIn);
    std::vector<std::string> names;
    for (const auto& nominee : _list) {
        // A stored list may hold three ids although the user now needs a place, so the cap is
        // applied again here. A nominee without a player gives up the place to the next one.
        if (nominee.Player && std::ssize(names) < NpcPlaces(userIn)) names.push_back(nominee.Player->GetName());
    }
    if (userIn) names.insert(names.begin() + XShake::GetPoint(static_cast<int>(names.size())), User::Instance().Name());
    return names;
}

bool WorldPlayerChecker::IsUserIn() {
    int& years = User::Instance().StatisticsManager->ContinuousWorldPlayerCandidate;
    const bool userIn = IsUserTopLeagueMvp();
    years = userIn ? years + 1 : 0;
    return userIn;
}

bool WorldPlayerChecker::IsUserGetReward() {
    constexpr int WinPercent = 0;
    return IsUserIn() && XShake::PercentageResult(WinPercent);
}

int WorldPlayerChecker::GetHonorId() const {
    return HonorId::WORLD_PLAYER;
}

void WorldPlayerChecker::DoUserGetHonor() {
    User::Instance().HonorManager->AddHonor(GetHonorId());
    ++User::Instance().StatisticsManager->WorldPlayer;
    AchievementManager::Instance().Check(AchievementConst::AchievementId::WorldPlayerInLife);
    AchievementManager::Instance().Check(AchievementConst::AchievementId::WorldPlayerBeforeAge);
}

// Asking has a side effect: a no ends the streak, while a yes leaves the count as it is.
bool EuropeMVPChecker::IsUserIn() {
    if (IsUserTopLeagueMvp()) return true;
    User::Instance().StatisticsManager->ContinuousEuropeMvp = 0;
    return false;
}

// DoReward asks this only after IsUserIn has said yes, so the nomination is not tested again.
bool EuropeMVPChecker::IsUserGetReward() {
    return XShake::PercentageResult(EUROPE_MVP_BASE_RATIO);
}

int EuropeMVPChecker::GetHonorId() const {
    return HonorId::EUROPE_MVP;
}

bool EuropeGoldenChecker::IsUserIn() {
    // Reads the ranking, so MakeRuweiPlayerList must have run first; an empty ranking means no.
    return std::any_of(_list.begin(), _list.end(),
                       [](const auto& scorer) { return scorer.Id == User::Instance().GetID(); });
}

bool EuropeGoldenChecker::IsUserGetReward() {
    return XShake::PercentageResult(EUROPE_GOLDEN_BOOT_AWARD_BASE_RATIO);
}

int EuropeGoldenChecker::GetHonorId() const {
    return HonorId::EUROPE_GOLDEN_BOOT_AWARD;
}

void EuropeGoldenChecker::MakeRuweiPlayerList() {
    PlayerStatisticsHelper totals;
    for (const int lid : TopLeagues) {
        const auto league = LeagueManager::Instance().GetLeague(lid);
        // A league without statistics or a goal list adds nothing, and the others still count.
        if (!league || !league->GetStatisticsHelper()) continue;
        const auto scorers = league->GetStatisticsHelper()->GetGoalList();
        if (!scorers) continue;
        for (const auto& [id, scorer] : *scorers) totals.Add(id, scorer.Count);
    }
    _list = totals.GetRank(TopScorerCount);
}

void EuropeGoldenChecker::DoNotice() {
    MakeRuweiPlayerList();
    std::vector<std::string> names;
    // Places are not refilled: if the second scorer has no player, only the first and the third
    // are named.
    for (int place = 0; place < MAX_PLAYER_IN && place < std::ssize(_list); ++place) {
        const int id = _list[place].Id;
        if (id == User::Instance().GetID()) {
            names.push_back(User::Instance().Name());
        } else if (const auto player = NpcPlayerManager::Instance().GetNpcPlayer(id)) {
            names.push_back(player->GetName());
        }
    }
    BattleResultUIManager::Instance().AddWorldHonorNotice(_config->id, IsUserIn(), names);
}

void EuropeGoldenChecker::DoReward() {
    MakeRuweiPlayerList();
    // With no scorers at all, the streak is left alone.
    if (_list.empty()) return;
    if (_list.front().Id == User::Instance().GetID()) {
        DoUserGetHonor();
    } else {
        User::Instance().StatisticsManager->ContinuousEuropeGoldenBoot = 0;
    }
}
