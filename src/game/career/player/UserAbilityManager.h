#pragma once

#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/player/UserAbility.h"

struct AbilitySaveData;

// The player's abilities: the ones that his position starts with.
class UserAbilityManager {
public:
    engine::OrderedMap<int, UserAbility> AbilityDic;

    void Init(int position);
    void AddAbility(int id);
    // Starts a reborn player's abilities at the levels given by ability id.
    void RebornInit(const engine::OrderedMap<int, int>& abilities);
    void Dispose();

    // True when the level rose. `dispatch` posts "AddAbility" with the id, the level and the experience inside it.
    bool AddAbilityExp(int id, int addon, bool dispatch);
    // An id of 0 or less means every ability.
    void DevUpAbilityToLevel(int id, int targetLevel);
    // Levels are never bought, so this does nothing.
    void UpLevel(int /*id*/) {}

    engine::Ptr<UserAbility> GetAbility(int id);
    // 0 for an ability that the player lacks.
    int GetLevel(int id) const;
    int GetEnduranceLevel() const;
    int GetWillpowerLevel() const;
    int GetTotalAbilityLevel() const;
    float GetAveLevel() const;
    std::vector<AbilityMin> GetAbilityList() const;

    void LoadData(const std::optional<AbilitySaveData>& data);
    AbilitySaveData PackData() const;
};
