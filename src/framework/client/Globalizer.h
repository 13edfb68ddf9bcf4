#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/tables/DataTable.h"

namespace Narvo::Globalization {

enum class LanguageType {
    None,
    English,
    Chinese,
    TraditionalChinese,
    Korean,
    Japanese,
    Indonesian,
    Spanish,
    Portuguese,
    MAX
};

// A language that the game supports.
struct Language {
    LanguageType Type = LanguageType::None;
    std::string Suffix;  // of its columns and objects, such as "_en"
    std::string Desc;
    bool Default = false;
};

// Knows the current language, which is fixed for a build, and translates text keys into it.
class Globalizer : public NarvoSingleton<Globalizer> {
public:
    using LanguageType = Globalization::LanguageType;

    static constexpr const char* SUPPORT_LANGUAGE_CONFIG_PATH = "config/cfg_support_lang";
    static constexpr const char* GLOBALIZATION_CONFIG_PATH = "config/cfg_globalization";

    static bool IsInternationalVersion();
    static std::string GetEnglishSuffix() { return "_en"; }

    // The translation of a key, which is "$$" and a row number. Any other text comes back as it is.
    std::string GetGlobalizationText(const std::string& text);
    std::string GetCurLanguageSuffix() const { return _curLanguage ? _curLanguage->Suffix : GetEnglishSuffix(); }
    LanguageType GetCurLanguageType() const { return _curLanguage ? _curLanguage->Type : LanguageType::English; }

private:
    void WhenCreated() override;
    void LoadSupportedLanguages();
    void SetLanguage(LanguageType type);

    std::vector<Language> _supportLanguageList;
    std::optional<Language> _curLanguage;
    std::optional<Config::DataTable> _globalizationConfigTable;
};

}  // namespace Narvo::Globalization
