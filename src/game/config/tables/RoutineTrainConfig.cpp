/*
 * Parses a drill's ability ids on first use and keeps them in the row.
 */
#include "game/config/tables/RoutineTrainConfig.h"

#include "game/config/PackedCell.h"

const std::vector<int>& RoutineTrainConfig::GetAbilitys() const {
    if (_abilityList.empty()) _abilityList = PackedCell::Numbers(abilitys);
    return _abilityList;
}
