/*
 * Describes a life event by its texts, icon, library and age bounds, and names its table type. The
 * row only stores the bounds and does not test an age itself. The answers are separate rows of
 * GameEventUserChooseConfig, which point back through `gameEventId`.
 */
#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A life event (cfg_gameEventUser).
struct GameEventUserConfig : BaseConfig {
    LocalizedText Name;
    std::string Icon;
    LocalizedText Desc;
    int Library = 0;  // a UserGameEventLibrary
    int MINAge = 0;
    int MAXAge = 0;

    static constexpr auto Fields = std::tuple{
        Field{"id", &GameEventUserConfig::id},           Field{"Name", &GameEventUserConfig::Name},
        Field{"Icon", &GameEventUserConfig::Icon},       Field{"Desc", &GameEventUserConfig::Desc},
        Field{"Library", &GameEventUserConfig::Library}, Field{"MINAge", &GameEventUserConfig::MINAge},
        Field{"MAXAge", &GameEventUserConfig::MAXAge},
    };
};

using GameEventUserConfigTable = IdentityConfigTable<GameEventUserConfig>;
