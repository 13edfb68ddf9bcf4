#pragma once

#include "game/config/ConfigTable.h"

// The band of experience of one level; the id is the level (cfg_abilityLevel).
struct AbilityLevelConfig : BaseConfig {
    int level = 0;
    int totalExp = 0;  // where the level begins
    int upExp = 0;     // from there to the next

    // 0 for a level that has no row.
    static int UpExpOf(int level);

    static constexpr auto Fields = std::tuple{
        Field{"id", &AbilityLevelConfig::id},
        Field{"level", &AbilityLevelConfig::level},
        Field{"totalExp", &AbilityLevelConfig::totalExp},
        Field{"upExp", &AbilityLevelConfig::upExp},
    };
};

using AbilityLevelConfigTable = IdentityConfigTable<AbilityLevelConfig>;
