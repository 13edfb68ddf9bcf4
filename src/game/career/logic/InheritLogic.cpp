/*
 * Counts the awards that an honor's condition asks for, and scales old ability levels down for a
 * new career.
 */
#include "game/career/logic/InheritLogic.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "game/config/GameConst.h"
#include "game/config/tables/HonorConfig.h"
#include "game/save/records/StatisticsSaveData.h"

using namespace engine;

int InheritLogic::GetGainCount(const HonorConfig& honor, const StatisticsSaveData& statistics) {
    if (honor.ConditionType == HonorConditionType::MVP) return statistics.Mvp;
    int count = 0;
    if (honor.ConditionType == HonorConditionType::LEAGUE_MVP) {
        // League awards are summed over all leagues; any other condition type leaves the count at
        // 0.
        for (const auto& [lid, awards] : statistics.LeagueMvpDic) count += awards;
    }
    return count;
}

engine::OrderedMap<int, int> InheritLogic::PlayerRebornAbility(const engine::OrderedMap<int, int>& abilities,
                                                               int reborn) {
    engine::OrderedMap<int, int> inherited;
    // With reborn 2, level 50 gives 12 * 50 / 100 = 6; level 5 gives 0.6, which floors to 0 and is
    // raised to 1.
    for (const auto& [id, level] : abilities)
        inherited[id] = std::max(FloorToInt(static_cast<float>((reborn + 10) * level) / 100), 1);
    return inherited;
}
