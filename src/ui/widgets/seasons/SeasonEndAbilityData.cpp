/*
 * Looks up an ability's name and experience in the config tables, with a fallback for ids they
 * lack.
 */
#include "ui/widgets/seasons/SeasonEndAbilityData.h"

#include "game/config/ConfigManger.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/AbilityLevelConfig.h"

std::string SeasonEndAbilityData::GetName() const {
    const auto ability = FindConfig<AbilityConfig>(Id);
    return ability ? ability->name() : "";
}

int SeasonEndAbilityData::GetAddExp() const {
    const auto from = FindConfig<AbilityLevelConfig>(OldLevel);
    const auto to = FindConfig<AbilityLevelConfig>(NewLevel);
    // Totals are cumulative: 1000 at the old level and 1600 at the new one give 600.
    return from && to ? to->totalExp - from->totalExp : 0;
}
