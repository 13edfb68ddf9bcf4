/*
 * Answers questions about edition and language from Globalizer, asking it anew on each call.
 */
#include "game/config/InternationalLogic.h"

#include "framework/client/Globalizer.h"

namespace InternationalLogic {

using Narvo::Globalization::Globalizer;
using Narvo::Globalization::LanguageType;

bool IsInternationalVersion() {
    return Globalizer::IsInternationalVersion();
}

LanguageType CurrentLanguage() {
    const auto* globalizer = Globalizer::Find();
    // Because of this fallback, IsChinese is false and IllegalCharacter::Init adds no words when
    // there is no globalizer.
    return globalizer ? globalizer->GetCurLanguageType() : LanguageType::English;
}

bool IsChinese() {
    const auto language = CurrentLanguage();
    return language == LanguageType::Chinese || language == LanguageType::TraditionalChinese;
}

}  // namespace InternationalLogic
