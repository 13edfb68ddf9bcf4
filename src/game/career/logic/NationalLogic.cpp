#include "game/career/logic/NationalLogic.h"

#include "engine/Strings.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/CountryCodeConfig.h"
#include "game/config/tables/CountryConfig.h"

using namespace engine;

std::string NationalLogic::GetName(int id) {
    if (id == CountryType::Holand) id = CountryCodeConst::Holand;
    if (const auto country = FindConfig<CountryConfig>(id)) return country->name();
    if (const auto code = FindConfig<CountryCodeConfig>(id)) return code->Name();
    return "Britain";
}

int NationalLogic::GetCountryId(int codeId) {
    for (const auto& country : AllConfigs<CountryConfig>()) {
        for (const auto& code : Strings::Split(country.Codes, '|')) {
            if (Strings::ParseInt(code) == codeId) return country.id;
        }
    }
    return codeId;
}
