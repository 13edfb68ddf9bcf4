/*
 * Looks up a level's experience span, treating a missing row as 0.
 */
#include "game/config/tables/AbilityLevelConfig.h"

#include "game/config/ConfigManger.h"

int AbilityLevelConfig::UpExpOf(int level) {
    const auto row = FindConfig<AbilityLevelConfig>(level);
    return row ? row->upExp : 0;
}
