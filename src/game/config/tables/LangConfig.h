#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A text (cfg_lang). Read it through Lang::Get.
struct LangConfig : BaseConfig {
    std::string Name;  // for whoever edits the table
    LocalizedText Lang;

    static constexpr auto Fields = std::tuple{
        Field{"id", &LangConfig::id},
        Field{"Name", &LangConfig::Name},
        Field{"Lang", &LangConfig::Lang},
    };
};

using LangConfigTable = IdentityConfigTable<LangConfig>;
