/*
 * Finds the drills that a type of club sets for a position, and unpacks them from the row's text
 * on first use.
 */
#include "game/config/tables/ClubRoutineTrainConfig.h"

#include "game/config/PackedCell.h"

const std::vector<RoutineTrainLevelConfig>& ClubRoutineTrainConfig::GetRoutineTrainIdList() const {
    // Emptiness doubles as "not parsed yet", so a row without drills goes through its cell again
    // at each call.
    if (_routineTrainList.empty()) {
        // "3:1|5:2" becomes drill 3 at level 1 and drill 5 at level 2.
        for (const auto& [train, level] : PackedCell::Pairs(routineTrainIds))
            _routineTrainList.emplace_back(train, level);
    }
    return _routineTrainList;
}

engine::Ptr<const ClubRoutineTrainConfig> ClubRoutineTrainConfigTable::GetConfigByTypeAndPosition(int type,
                                                                                                  int position) const {
    return FirstWhere([&](const Row& row) { return row.clubType == type && row.positionId == position; });
}
