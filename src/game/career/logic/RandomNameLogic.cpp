/*
 * Draws random player and club names. Both methods share one template and differ only in the pair
 * of tables they hand to it.
 */
#include "game/career/logic/RandomNameLogic.h"

#include "framework/client/Globalizer.h"
#include "game/config/ConfigManger.h"
#include "game/config/InternationalLogic.h"
#include "game/config/tables/NameConfig.h"

using Narvo::Globalization::LanguageType;

namespace {

template <class ChineseTable, class EnglishTable>
std::string DrawName() {
    const auto& tables = ConfigManger::Instance();
    // The test is for LanguageType::Chinese alone, so TraditionalChinese draws from the English
    // table like the other languages.
    if (InternationalLogic::CurrentLanguage() == LanguageType::Chinese)
        return tables.GetTable<ChineseTable>()->GetRandName();
    return tables.GetTable<EnglishTable>()->GetRandName();
}

}  // namespace

std::string RandomNameLogic::GetOneName() {
    return DrawName<NameConfigTable, NameENConfigTable>();
}

std::string RandomNameLogic::GetOneClubName() {
    return DrawName<ClubNameConfigTable, ClubNameENConfigTable>();
}
