/*
 * Counts a season's events by statistic and player, and derives rankings from those counts.
 * BattleStatisticsHelper::Add sends an event to the book of its type and, for the user in a player
 * career, also to the tally of the club he did it for. The constructor opens the books; a type
 * without one is not ranked and reads back as 0 or absent. Rankings sort a copy, so the stored
 * counts stay untouched.
 */
#include "game/competition/statistics/BattleStatisticsHelper.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/career/User.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/save/PlayModel.h"

namespace {

using UserCount = int UserPlayerStatisticsData::*;

// Null for the statistics that are not kept club by club.
UserCount UserCountOf(int type) {
    // AddData and GetPlayerCount both go through this mapping, so they agree on which types are
    // kept. A further statistic kept by club needs a case here as well as a field.
    switch (type) {
        case StatisticsType::Goal: return &UserPlayerStatisticsData::Goal;
        case StatisticsType::Assists: return &UserPlayerStatisticsData::Assists;
        case StatisticsType::StealsStls: return &UserPlayerStatisticsData::StealsStls;
        case StatisticsType::AB: return &UserPlayerStatisticsData::AB;
        case StatisticsType::H: return &UserPlayerStatisticsData::H;
        case StatisticsType::HR: return &UserPlayerStatisticsData::HR;
        case StatisticsType::K: return &UserPlayerStatisticsData::K;
        default: return nullptr;
    }
}

bool IsCareerPlayer(int playerId) {
    // In any other kind of career the user's id gets no special treatment and no club tally.
    return PlayModel::IsPlayer() && playerId == User::Instance().GetID();
}

}  // namespace

void PlayerStatisticsHelper::Add(int playerId, int count) {
    // A new player gets an entry here even for a count of 0, and that entry counts towards the two
    // that GetTop requires.
    auto& entry = Dic[playerId];
    entry.Id = playerId;
    entry.Count += count;
}

int PlayerStatisticsHelper::GetPlayerCount(int playerId) const {
    const auto* entry = Dic.Find(playerId);
    return entry ? entry->Count : 0;
}

std::vector<PlayerStatisticsMin> PlayerStatisticsHelper::GetRank(int maxCount) const {
    std::vector<PlayerStatisticsMin> ranking;
    ranking.reserve(Dic.size());
    for (const auto& [id, entry] : Dic) ranking.push_back(entry);
    std::stable_sort(ranking.begin(), ranking.end(), Cmp);
    // A negative maxCount becomes 0 before the conversion to unsigned, and a large one stops at
    // the size. With three entries, -1 gives none and 10 gives three.
    ranking.resize(std::min<std::size_t>(ranking.size(), std::max(maxCount, 0)));
    return ranking;
}

std::optional<PlayerStatisticsMin> PlayerStatisticsHelper::GetTop() const {
    if (Dic.size() < 2) return std::nullopt;
    // At least two entries are left after the check above, so the ranking is not empty and front()
    // is valid.
    return GetRank(1).front();
}

bool PlayerStatisticsHelper::Cmp(const PlayerStatisticsMin& a, const PlayerStatisticsMin& b) {
    // Ids 9, 2 and 4 with counts 5, 5 and 7 rank as 4, 2, 9. The id settles ties, so the order
    // does not depend on how the map is walked.
    return a.Count != b.Count ? a.Count > b.Count : a.Id < b.Id;
}

void UserPlayerStatisticsData::AddData(int type, int count) {
    // Types that UserCountOf does not know, such as YellowCard, change nothing.
    if (const auto member = UserCountOf(type)) this->*member += count;
}

int UserPlayerStatisticsData::GetPlayerCount(int type) const {
    const auto member = UserCountOf(type);
    return member ? this->*member : 0;
}

BattleStatisticsHelper::BattleStatisticsHelper() {
    using namespace StatisticsType;
    // Add looks books up without creating them, so a type left out of this list would never be
    // counted.
    for (const int type : {Goal, Assists, Mvp, Score, StealsStls, ZeroKeeper, PlayingCount, YellowCard, AB, H, HR, K}) {
        StatisticsDic[type].Type = type;
    }
}

void BattleStatisticsHelper::Add(int type, int clubId, int playerId, int count) {
    if (auto* book = StatisticsDic.Find(type)) book->Add(playerId, count);
    if (!IsCareerPlayer(playerId)) return;
    HaveUserPlayerData = true;
    // The club's entry is created for any type, so an event without a field of its own leaves a
    // tally of zeros.
    ClubUserDic[clubId].AddData(type, count);
}

void BattleStatisticsHelper::AddUserPlayerScore(int /*clubId*/, double score) {
    // Only the season's sum is kept; the club is ignored, so the score cannot be split by club
    // later.
    UserPlayerTotalScore += score;
    HaveUserPlayerData = true;
}

int BattleStatisticsHelper::GetPlayerCount(int type, int playerId) const {
    const auto* book = StatisticsDic.Find(type);
    return book ? book->GetPlayerCount(playerId) : 0;
}

int BattleStatisticsHelper::GetClubPlayerCount(int type, int playerId, int clubId) const {
    // Only the user has tallies by club, so for others the club id plays no part.
    if (!IsCareerPlayer(playerId)) return GetPlayerCount(type, playerId);
    const auto* counts = ClubUserDic.Find(clubId);
    return counts ? counts->GetPlayerCount(type) : 0;
}

std::optional<std::vector<PlayerStatisticsMin>> BattleStatisticsHelper::GetRank(int type, int maxCount) const {
    const auto* book = StatisticsDic.Find(type);
    if (!book) return std::nullopt;
    return book->GetRank(maxCount);
}

std::optional<PlayerStatisticsMin> BattleStatisticsHelper::GetRankTop(int type) const {
    const auto* book = StatisticsDic.Find(type);
    return book ? book->GetTop() : std::nullopt;
}

int BattleStatisticsHelper::GetMaxGoalPlayerId() const {
    const auto leader = GetRankTop(StatisticsType::Goal);
    // 0 stands for no leader, which includes a season in which only one player has an entry.
    return leader ? leader->Id : 0;
}

engine::Ptr<const engine::OrderedMap<int, PlayerStatisticsMin>> BattleStatisticsHelper::GetGoalList() const {
    const auto* book = StatisticsDic.Find(StatisticsType::Goal);
    // Hands out the stored map itself, unsorted by count, so later additions show through it and
    // it must not be used after this object is gone.
    return book ? &book->Dic : nullptr;
}

std::string BattleStatisticsHelper::GetPlayerShowString(int playerId) const {
    return fmt::format("{}{}{}{}{}{}", GetPlayerCount(StatisticsType::Goal, playerId), Lang::Get(LangID::RunsUnit),
                       GetPlayerCount(StatisticsType::Assists, playerId), Lang::Get(LangID::AssistsUnit),
                       GetPlayerCount(StatisticsType::StealsStls, playerId), Lang::Get(LangID::StealsUnit));
}
