#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// The lists of cfg_options.
namespace OptionsType {
inline constexpr int SCOUTS_SCORE_MIN = 1;
inline constexpr int SCOUTS_SCORE_MAX = 2;
inline constexpr int SCOUTS_PRICE_MAX = 3;
inline constexpr int SCOUTS_SHOW = 4;
}  // namespace OptionsType

// An entry of a drop-down list (cfg_options).
struct OptionsConfig : BaseConfig {
    int Type = 0;  // an OptionsType
    LocalizedText Desc;
    std::string Value;

    static constexpr auto Fields = std::tuple{
        Field{"id", &OptionsConfig::id},
        Field{"Type", &OptionsConfig::Type},
        Field{"Desc", &OptionsConfig::Desc},
        Field{"Value", &OptionsConfig::Value},
    };
};

using OptionsConfigTable = IdentityConfigTable<OptionsConfig>;
