/*
 * Looks an ability up in the config by its Id; without a row, names are empty and ratings are 0.
 */
#include "game/career/player/AbilityMin.h"

#include "game/config/ConfigManger.h"
#include "game/config/tables/AbilityConfig.h"

std::string AbilityMin::GetName() const {
    const auto row = FindConfig<AbilityConfig>(Id);
    return row ? row->name() : "";
}

std::string AbilityMin::GetKingName() const {
    const auto row = FindConfig<AbilityConfig>(Id);
    return row ? row->KingName() : "";
}

int AbilityMin::GetAtk() const {
    const auto row = FindConfig<AbilityConfig>(Id);
    // The rating grows in proportion to the level: an atk of 3 at Level 10 gives 30.
    return row ? row->atk * Level : 0;
}

int AbilityMin::GetDef() const {
    const auto row = FindConfig<AbilityConfig>(Id);
    return row ? row->def * Level : 0;
}
