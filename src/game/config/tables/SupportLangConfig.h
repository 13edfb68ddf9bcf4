#pragma once

#include <string>

#include "game/config/ConfigTable.h"

// A language; the id is its LanguageType (cfg_support_lang).
struct SupportLangConfig : BaseConfig {
    std::string Suffix;
    std::string Ready;  // "1" when it is offered
    std::string Desc;   // its own name
    std::string Default;

    static constexpr auto Fields = std::tuple{
        Field{"id", &SupportLangConfig::id},           Field{"Suffix", &SupportLangConfig::Suffix},
        Field{"Ready", &SupportLangConfig::Ready},     Field{"Desc", &SupportLangConfig::Desc},
        Field{"Default", &SupportLangConfig::Default},
    };
};

using SupportLangConfigTable = IdentityConfigTable<SupportLangConfig>;
