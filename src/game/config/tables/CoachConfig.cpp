/*
 * Looks up a coach's level in an ability by its number.
 */
#include "game/config/tables/CoachConfig.h"

#include <array>

int CoachConfig::GetAbilityLevel(int abilityId) const {
    const std::array levels{Ability1, Ability2, Ability3, Ability4, Ability5, Ability6};
    // The range is tested first because operator[] does not check its index; ability 3 reads
    // levels[2].
    return abilityId >= 1 && abilityId <= 6 ? levels[abilityId - 1] : 0;
}
