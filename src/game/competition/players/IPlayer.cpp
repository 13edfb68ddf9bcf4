/*
 * Adds up the attack or the defence over a whole ability map, level by level, so an empty map
 * gives 0.
 */
#include "game/competition/players/IPlayer.h"

#include "game/career/player/AbilityMin.h"

int TotalAtk(const engine::OrderedMap<int, AbilityMin>& abilities) {
    int total = 0;
    for (const auto& [id, ability] : abilities) total += ability.GetAtk();
    return total;
}

int TotalDef(const engine::OrderedMap<int, AbilityMin>& abilities) {
    int total = 0;
    for (const auto& [id, ability] : abilities) total += ability.GetDef();
    return total;
}
