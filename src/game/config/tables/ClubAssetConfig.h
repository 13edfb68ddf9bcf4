/*
 * Describes a row with a single figure, a club's worth, kept as a double so it can hold a
 * fraction.
 */
#pragma once

#include "game/config/ConfigTable.h"

// What a club is worth (cfg_clubAsset).
struct ClubAssetConfig : BaseConfig {
    double Asset = 0;

    static constexpr auto Fields = std::tuple{
        Field{"id", &ClubAssetConfig::id},
        Field{"Asset", &ClubAssetConfig::Asset},
    };
};

using ClubAssetConfigTable = IdentityConfigTable<ClubAssetConfig>;
