/*
 * Pairs a news text with the time it is scheduled for, one row for each message.
 */
#pragma once

#include <cstdint>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// Scheduled world news (cfg_worldMessage, binary).
struct WorldMessageConfig : BinaryConfig<WorldMessageConfig> {
    LocalizedText Content;
    std::int64_t Time = 0;

    // StoredAs names the type in the binary file, which can be narrower than the member: the id
    // takes one byte. These types must match the file.
    static constexpr auto Fields = std::tuple{
        StoredAs<std::uint8_t>("id", &WorldMessageConfig::id),
        StoredAs<std::string>("Content", &WorldMessageConfig::Content),
        StoredAs<std::int64_t>("Time", &WorldMessageConfig::Time),
    };
};

using WorldMessageConfigTable = IdentityConfigTable<WorldMessageConfig>;
