/*
 * Picks one language when the component is created and then looks up numbered texts in that
 * language's column. WhenCreated fills the supported list, chooses the language from the
 * application's identifier and records that choice in the preferences. GetGlobalizationText reads
 * the text table on first need and keeps it.
 */
#include "framework/client/Globalizer.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Strings.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Globalization {
namespace {

constexpr std::string_view KeyPrefix = "$$";

std::string_view NameOf(LanguageType type) {
    // In the order of LanguageType, since the value is the index: Korean is 4. A new language
    // needs its name at the same position; a value past the end makes at() throw.
    constexpr std::array names{"None",     "English",    "Chinese", "TraditionalChinese", "Korean",
                               "Japanese", "Indonesian", "Spanish", "Portuguese",         "MAX"};
    return names.at(static_cast<std::size_t>(type));
}

}  // namespace

bool Globalizer::IsInternationalVersion() {
    return engine::Application::Info().Identifier == "com.selvaro.baseball.and.ww";
}

void Globalizer::WhenCreated() {
    NarvoSingleton::WhenCreated();
    // Must precede SetLanguage, which searches this list.
    LoadSupportedLanguages();
    const LanguageType type = IsInternationalVersion() ? LanguageType::English : LanguageType::Chinese;
    SetLanguage(type);
    engine::Preferences::SetInt("language", static_cast<int>(type));
    engine::Log::Info("IsInternationalVersion : {}", Core::StringUtils::ToText(IsInternationalVersion()));
}

void Globalizer::LoadSupportedLanguages() {
    const auto table = Config::CSVService::LoadTableFromFile(SUPPORT_LANGUAGE_CONFIG_PATH);
    for (int index = 0; index < table.getRowCount(); ++index) {
        const Config::DataRow& row = table.getDataRow(index);
        if (row.GetString("ready") != "1") continue;
        _supportLanguageList.push_back({static_cast<LanguageType>(row.GetInt32("id")), row.GetString("suffix"),
                                        row.GetString("desc"), row.GetString("default") == "1"});
    }
    // Keeps the list from being empty, which SetLanguage relies on when it calls front().
    if (_supportLanguageList.empty()) {
        _supportLanguageList.push_back({LanguageType::English, GetEnglishSuffix(), "English", true});
    }
}

void Globalizer::SetLanguage(LanguageType type) {
    engine::Log::Info("Set Language: {}", NameOf(type));
    for (const Language& language : _supportLanguageList) {
        if (language.Type == type) _curLanguage = language;
    }
    if (_curLanguage) return;
    // No supported language has the wanted type, so the one marked as default serves, or else the
    // first.
    const auto fallback = std::ranges::find(_supportLanguageList, true, &Language::Default);
    _curLanguage = fallback != _supportLanguageList.end() ? *fallback : _supportLanguageList.front();
}

// With the suffix "_en", "$$12" gives the column "text_en" of the row at index 11, as keys count
// from 1. A number below 1 or beyond the table, or a missing column, gives the key back unchanged.
std::string Globalizer::GetGlobalizationText(const std::string& text) {
    if (!text.starts_with(KeyPrefix)) return text;
    const auto number = engine::Strings::ParseInt(std::string_view(text).substr(KeyPrefix.size()));
    if (!number || *number < 1) return text;

    if (!_globalizationConfigTable) {
        _globalizationConfigTable = Config::CSVService::LoadTableFromFile(GLOBALIZATION_CONFIG_PATH);
    }
    const Config::DataTable& table = *_globalizationConfigTable;
    const int column = table.filedIndex("text" + GetCurLanguageSuffix());
    if (*number > table.getRowCount() || column < 0) return text;
    return table.getDataRow(*number - 1).GetString(column);
}

}  // namespace Narvo::Globalization
