/*
 * Derives the honors from the career statistics each time they are asked for, by comparing a count
 * with the condition in the honor's config row. Announcing an honor is separate: it raises the red
 * point and adds a result screen entry, but does not affect which honors count as held.
 */
#include "game/career/statistics/UserHonorManager.h"

#include <algorithm>
#include <utility>

#include "framework/client/EventManager.h"
#include "game/career/User.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/HonorConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/save/RecordManager.h"

std::vector<engine::Ptr<const HonorConfig>> UserHonorManager::GetAllHonor() const {
    std::vector<engine::Ptr<const HonorConfig>> honors;
    for (const auto& row : AllConfigs<HonorConfig>()) {
        if (row.Type != HonorType::Unlisted) honors.emplace_back(&row);
    }
    return honors;
}

// Param names the league, and for the two league conditions a Param of 0 takes the total over all
// leagues. A condition type without a case counts as 0.
int UserHonorManager::GetGainCount(const HonorConfig& honor) const {
    const auto& statistics = *User::Instance().StatisticsManager;
    switch (honor.ConditionType) {
        case HonorConditionType::MVP: return statistics.Mvp;
        case HonorConditionType::LEAGUE_MVP: return statistics.GetLeagueMvpCount(honor.Param);
        case HonorConditionType::LEAGUE_CHAMPION: return statistics.GetLeagueChampionCount(honor.Param);
        case HonorConditionType::MLB_AREA_CHAMPION: return statistics.MLBAreaChampionNum;
        case HonorConditionType::MLB_UNIT_CHAMPION: return statistics.MLBUnitChampionNum;
        default: return 0;
    }
}

// With a ConditionCount of 3, two titles are not enough and the third gains the honor.
bool UserHonorManager::CheckGain(const HonorConfig& honor) const {
    return GetGainCount(honor) >= honor.ConditionCount;
}

int UserHonorManager::GetGainCount() const {
    return static_cast<int>(
        std::ranges::count_if(GetAllHonor(), [this](const auto& honor) { return CheckGain(*honor); }));
}

void UserHonorManager::AddHonor(int type) {
    if (type == 0) return;
    ChangeRedPointNotice(true);
    BattleResultUIManager::Instance().AddHonorUI(type);
}

void UserHonorManager::ChangeRedPointNotice(bool flag) {
    // The event is sent only when the flag really changes, so repeated calls with the same value
    // stay silent.
    if (std::exchange(RedPointNotice, flag) != flag) Narvo::EventManager::Instance().Dispatch("MainUIRedPoint");
}

// Raises the statistic behind the honor, since honors themselves are not stored. Other condition
// types change nothing, but the record is saved in any case.
void UserHonorManager::DevAddHonor(const HonorConfig& honor) {
    auto& statistics = *User::Instance().StatisticsManager;
    if (honor.ConditionType == HonorConditionType::LEAGUE_MVP) ++statistics.LeagueMvp;
    if (honor.ConditionType == HonorConditionType::MVP) ++statistics.Mvp;
    RecordManager::Instance().SaveRecord();
}
