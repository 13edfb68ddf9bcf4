/*
 * Picks sprites, the server's name and date formats by the current language. The sprite search
 * tries one name suffix after another and stops at the first that exists.
 */
#include "game/career/logic/GlobalizationResource.h"

#include "engine/Resources.h"
#include "framework/client/Globalizer.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/TimeStamp.h"

using namespace engine;
using Narvo::Globalization::Globalizer;
using Narvo::Globalization::LanguageType;

std::optional<std::string> GlobalizationResource::GetSprite(const std::string& path, const std::string& name) {
    std::vector<std::string> suffixes;
    // Without a Globalizer the search goes straight on to the fallbacks below.
    if (const auto* globalizer = Globalizer::Find()) suffixes.push_back(globalizer->GetCurLanguageSuffix());
    // Chinese also accepts the bare name, ahead of the English sprite.
    if (InternationalLogic::CurrentLanguage() == LanguageType::Chinese) suffixes.emplace_back();
    suffixes.push_back(Globalizer::GetEnglishSuffix());
    for (const auto& suffix : suffixes) {
        std::string sprite = path + name + suffix;
        // Either file type will do, but the path is returned without its extension, so the caller
        // can't tell which one was found.
        if (Resources::Find(sprite + ".svg") || Resources::Find(sprite + ".png")) return sprite;
    }
    return std::nullopt;
}

std::string GlobalizationResource::GetServerString() {
    return Lang::Get(LangID::ServerName);
}

std::string GlobalizationResource::GetDateString(std::int64_t time) {
    switch (InternationalLogic::CurrentLanguage()) {
        case LanguageType::Chinese: return TimeStamp::GetUnixTimeString(time, "M月dd号");
        case LanguageType::TraditionalChinese: return TimeStamp::GetUnixTimeString(time, "M月dd日");
        default: return TimeStamp::GetUnixTimeString(time, "M-dd");
    }
}
