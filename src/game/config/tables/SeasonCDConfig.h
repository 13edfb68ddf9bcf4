#pragma once

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// The real-time break after a season, by season number (cfg_seasonCD, binary).
struct SeasonCDConfig : BinaryConfig<SeasonCDConfig> {
    LocalizedText SeasonName;
    LocalizedText CDName;
    int CD = 0;        // seconds
    int CanClear = 0;  // 1 when the player may skip it

    static constexpr auto Fields = std::tuple{
        StoredAs<std::uint8_t>("id", &SeasonCDConfig::id),
        StoredAs<std::string>("SeasonName", &SeasonCDConfig::SeasonName),
        StoredAs<std::string>("CDName", &SeasonCDConfig::CDName),
        StoredAs<std::int32_t>("CD", &SeasonCDConfig::CD),
        StoredAs<std::uint8_t>("CanClear", &SeasonCDConfig::CanClear),
    };
};

using SeasonCDConfigTable = IdentityConfigTable<SeasonCDConfig>;
