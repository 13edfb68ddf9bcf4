/*
 * Describes a scheduled change at a club as read from binary data, and names its table type. The
 * row says which club, what kind of change and when, with the details left as text in `param`.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/config/ConfigTable.h"

// A scheduled change at a club (cfg_gameEventClub, binary).
struct GameEventClubConfig : BinaryConfig<GameEventClubConfig> {
    int clubid = 0;
    int eventType = 0;  // a GameEventClubType
    std::string param;
    std::int64_t time = 0;

    // The id is stored in one unsigned byte, so ids end at 255, while `time` keeps its full 64
    // bits.
    static constexpr auto Fields = std::tuple{
        StoredAs<std::uint8_t>("id", &GameEventClubConfig::id),
        StoredAs<std::int32_t>("clubid", &GameEventClubConfig::clubid),
        StoredAs<std::uint8_t>("eventType", &GameEventClubConfig::eventType),
        StoredAs<std::string>("param", &GameEventClubConfig::param),
        StoredAs<std::int64_t>("time", &GameEventClubConfig::time),
    };
};

using GameEventClubConfigTable = IdentityConfigTable<GameEventClubConfig>;
