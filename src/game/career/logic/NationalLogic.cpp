/*
 * Resolves country ids and codes through the config tables.
 */
#include "game/career/logic/NationalLogic.h"

#include <algorithm>

#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/CountryCodeConfig.h"
#include "game/config/tables/CountryConfig.h"

std::string NationalLogic::GetName(int id) {
    // This id is swapped first, so both lookups below see the replacement.
    if (id == CountryType::Holand) id = CountryCodeConst::Holand;
    if (const auto country = FindConfig<CountryConfig>(id)) return country->name();
    // An id that is no country may still be a code; one found in neither table gets the fixed name
    // below.
    if (const auto code = FindConfig<CountryCodeConfig>(id)) return code->Name();
    return "Britain";
}

int NationalLogic::GetCountryId(int codeId) {
    for (const auto& country : AllConfigs<CountryConfig>()) {
        if (std::ranges::count(country.GetCodes(), codeId) > 0) return country.id;
    }
    return codeId;
}
