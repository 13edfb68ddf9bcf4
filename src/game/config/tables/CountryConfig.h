/*
 * Describes a nationality on offer and names its table type; one nationality can cover several
 * rows of the full country list.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"
#include "game/config/PackedCell.h"

// A nationality that player creation offers (cfg_country).
struct CountryConfig : BaseConfig {
    LocalizedText name;
    std::string icon;
    std::string Codes;  // ids of cfg_countryCode, as a|b

    // Parses the text at each call and returns a new vector, so a caller that loops should keep
    // the result.
    std::vector<int> GetCodes() const { return PackedCell::Numbers(Codes); }

    static constexpr auto Fields = std::tuple{
        Field{"id", &CountryConfig::id},
        Field{"name", &CountryConfig::name},
        Field{"icon", &CountryConfig::icon},
        Field{"Codes", &CountryConfig::Codes},
    };
};

using CountryConfigTable = IdentityConfigTable<CountryConfig>;
