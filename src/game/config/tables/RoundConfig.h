#pragma once

#include <cstdint>

#include "game/config/ConfigTable.h"

// A match day of a league's season (cfg_round, binary).
struct RoundConfig : BinaryConfig<RoundConfig> {
    int league = 0;
    int season = 0;
    int round = 0;
    std::int64_t time = 0;
    int type = 0;  // the playoff phase, in the rounds that the calendar adds; not stored

    static constexpr auto Fields = std::tuple{
        StoredAs<std::uint16_t>("id", &RoundConfig::id),        StoredAs<std::int16_t>("league", &RoundConfig::league),
        StoredAs<std::uint8_t>("season", &RoundConfig::season), StoredAs<std::uint8_t>("round", &RoundConfig::round),
        StoredAs<std::int64_t>("time", &RoundConfig::time),
    };
};

using RoundConfigTable = IdentityConfigTable<RoundConfig>;
