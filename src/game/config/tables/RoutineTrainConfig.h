/*
 * Describes a drill by its texts, its base experience and the abilities it trains. The abilities
 * are stored as packed text and read as numbers through GetAbilitys.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A weekly drill (cfg_routineTrain).
struct RoutineTrainConfig : BaseConfig {
    LocalizedText name;
    std::string desc;
    int expBase = 0;
    std::string abilitys;  // ability ids, as a|b

    // Returns the row's own cache by reference, so the result must not outlive the row.
    const std::vector<int>& GetAbilitys() const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &RoutineTrainConfig::id},
        Field{"name", &RoutineTrainConfig::name},
        Field{"desc", &RoutineTrainConfig::desc},
        Field{"expBase", &RoutineTrainConfig::expBase},
        Field{"abilitys", &RoutineTrainConfig::abilitys},
    };

private:
    // Derived from abilitys, hence not in Fields.
    mutable std::vector<int> _abilityList;
};

using RoutineTrainConfigTable = IdentityConfigTable<RoutineTrainConfig>;
