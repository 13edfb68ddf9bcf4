#pragma once

#include "game/config/ConfigTable.h"

// What age does to a player; the id is the age (cfg_age).
struct AgeConfig : BaseConfig {
    int Level = 0;     // sets the attributes' ceiling
    int Discount = 0;  // the percentage of the attributes that counts

    static constexpr auto Fields = std::tuple{
        Field{"id", &AgeConfig::id},
        Field{"Level", &AgeConfig::Level},
        Field{"Discount", &AgeConfig::Discount},
    };
};

using AgeConfigTable = IdentityConfigTable<AgeConfig>;
