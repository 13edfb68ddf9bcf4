/*
 * Turns a player's packed ability levels into maps by ability id and works out scores from them.
 * The two getters build their map on first use and keep it in the row; the static functions work
 * on whatever levels the caller passes in.
 */
#include "game/config/tables/PlayerConfig.h"

#include "engine/Numbers.h"
#include "game/career/player/AbilityMin.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/PositionConfig.h"

const AbilityLevels& PlayerRow::GetAllAbilitys() const {
    if (_allAbilitydic.empty()) {
        int ability = 0;
        // Ids follow the list order from 1: levels 70, 65 become 1 to 70 and 2 to 65.
        for (const int level : abilitys) _allAbilitydic.Add(++ability, level);
    }
    return _allAbilitydic;
}

const AbilityLevels& PlayerConfig::GetAbilitys() const {
    if (!_abilityDic.empty()) return _abilityDic;
    if (const auto row = FindConfig<PositionConfig>(position)) {
        AbilityLevels levels;
        // Ids start at 1 and the list at 0, so ability 3 reads index 2.
        for (const int ability : row->GetInitAbilitys()) levels.Add(ability, abilitys.at(ability - 1));
        // Built aside and moved in whole, so that a partly filled map is never taken for a
        // finished one.
        _abilityDic = std::move(levels);
    }
    return _abilityDic;
}

int PlayerConfig::GetTotalAbilityScore(const AbilityLevels& all) {
    constexpr float RatedAbilities = 37;
    int sum = 0;
    for (const auto& [ability, level] : all) sum += level;
    // The divisor is fixed, so an ability missing from the map counts as zero. A sum of 1900 gives
    // 51.35, times 1.2 is 61.6, so 61.
    return engine::Truncate(static_cast<float>(sum) / RatedAbilities * 1.2f);
}

engine::OrderedMap<int, AbilityMin> PlayerConfig::GetAbilitysByPosition(int pos, const AbilityLevels& allAbilitys) {
    engine::OrderedMap<int, AbilityMin> found;
    const auto row = FindConfig<PositionConfig>(pos);
    if (!row) return found;
    for (const int ability : row->GetInitAbilitys()) {
        // An ability without a level is left out, and so does not lower the average in
        // GetAbilityScoreByPosition.
        if (const int* level = allAbilitys.Find(ability)) found[ability] = AbilityMin{ability, *level};
    }
    return found;
}

int PlayerConfig::GetAbilityScoreByPosition(int pos, const AbilityLevels& all) {
    const auto abilities = GetAbilitysByPosition(pos, all);
    if (abilities.empty()) return 0;
    int sum = 0;
    for (const auto& [id, ability] : abilities) sum += ability.Level;
    // Levels 60, 70 and 80 average 70, times 1.05 is 73.5, so 73.
    return engine::Truncate(static_cast<float>(sum) / static_cast<float>(abilities.size()) * 1.05f);
}
