/*
 * Turns a two-letter country code into its row's id by an exact, case-sensitive comparison.
 */
#include "game/config/tables/CountryCodeConfig.h"

int CountryCodeConfigTable::GetCountryCodeId(const std::string& countryCode) const {
    const auto found = FirstWhere([&](const Row& row) { return row.TwoCode == countryCode; });
    return found ? found->id : 0;
}
