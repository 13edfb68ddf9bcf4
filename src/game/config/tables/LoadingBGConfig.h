#pragma once

#include <string>

#include "game/config/ConfigTable.h"

// A country's own background for the loading screen (cfg_loading_bg).
struct LoadingBGConfig : BaseConfig {
    std::string Country;  // a two-letter code
    std::string BG;       // a sprite under Sprites/Loading/

    static constexpr auto Fields = std::tuple{
        Field{"id", &LoadingBGConfig::id},
        Field{"Country", &LoadingBGConfig::Country},
        Field{"BG", &LoadingBGConfig::BG},
    };
};

using LoadingBGConfigTable = IdentityConfigTable<LoadingBGConfig>;
