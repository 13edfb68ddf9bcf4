#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A country of the full list (cfg_countryCode).
struct CountryCodeConfig : BaseConfig {
    std::string TwoCode;
    std::string ThreeCode;
    LocalizedText Name;

    static constexpr auto Fields = std::tuple{
        Field{"id", &CountryCodeConfig::id},
        Field{"TwoCode", &CountryCodeConfig::TwoCode},
        Field{"ThreeCode", &CountryCodeConfig::ThreeCode},
        Field{"Name", &CountryCodeConfig::Name},
    };
};

class CountryCodeConfigTable : public IdentityConfigTable<CountryCodeConfig> {
public:
    // 0 when no row has exactly that two-letter code.
    int GetCountryCodeId(const std::string& countryCode) const;
};
