/*
 * Parses a position's ability ids on first use and keeps them in the row.
 */
#include "game/config/tables/PositionConfig.h"

#include "game/config/PackedCell.h"

const std::vector<int>& PositionConfig::GetInitAbilitys() const {
    if (_initAbilityList.empty()) _initAbilityList = PackedCell::Numbers(initAbility);
    return _initAbilityList;
}
