/*
 * Picks an achievement's name and description in the current language and fills the target number
 * into the description. Both methods ask for the language on each call, so a change of language
 * shows at the next call.
 */
#include "game/config/tables/AchievementConfig.h"

#include "engine/Strings.h"
#include "framework/client/Globalizer.h"
#include "game/config/InternationalLogic.h"

namespace {

using Narvo::Globalization::Globalizer;

struct Wording {
    // Refers into the row instead of copying, so a Wording must not outlive the row it came from.
    const std::string& Name;
    const std::string& Description;
};

Wording InCurrentLanguage(const AchievementConfig& row) {
    using enum Globalizer::LanguageType;
    switch (InternationalLogic::CurrentLanguage()) {
        case Chinese: return {row.name_cn, row.des_cn};
        case TraditionalChinese: return {row.name_tc, row.des_tc};
        case Korean: return {row.name_kr, row.des_kr};
        case Japanese: return {row.name_jp, row.des_jp};
        case Indonesian: return {row.name_id, row.des_id};
        // A language without columns of its own falls back to English.
        default: return {row.name_en, row.des_en};
    }
}

}  // namespace

const std::string& AchievementConfig::Name() const {
    // The Wording is temporary, but the string belongs to the row, so the returned reference lasts
    // as long as the row does.
    return InCurrentLanguage(*this).Name;
}

std::string AchievementConfig::Des() const {
    return engine::Strings::ReplaceAll(InCurrentLanguage(*this).Description, "{target}", std::to_string(target));
}
