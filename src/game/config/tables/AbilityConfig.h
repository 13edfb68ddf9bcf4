#pragma once

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// An ability, and what each level adds to the attributes (cfg_ability).
struct AbilityConfig : BaseConfig {
    LocalizedText name;
    int atk = 0;
    int def = 0;
    int speed = 0;
    int power = 0;
    int strength = 0;
    int technique = 0;
    LocalizedText KingName;  // the title of its best player

    // Factor times level, for an AttributeType; 0 for any other type.
    float GetAttribute(int type, float level) const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &AbilityConfig::id},
        Field{"name", &AbilityConfig::name},
        Field{"atk", &AbilityConfig::atk},
        Field{"def", &AbilityConfig::def},
        Field{"speed", &AbilityConfig::speed},
        Field{"power", &AbilityConfig::power},
        Field{"strength", &AbilityConfig::strength},
        Field{"technique", &AbilityConfig::technique},
        Field{"KingName", &AbilityConfig::KingName},
    };
};

using AbilityConfigTable = IdentityConfigTable<AbilityConfig>;
