/*
 * Translates cells through Globalizer and picks between language columns.
 */
#include "game/config/LocalizedText.h"

#include "framework/client/Globalizer.h"
#include "game/config/InternationalLogic.h"

using Narvo::Globalization::Globalizer;

std::string LocalizedText::operator()() const {
    auto* globalizer = Globalizer::Find();
    return globalizer ? globalizer->GetGlobalizationText(_cell) : _cell;
}

// The result refers to one of the arguments, so both must outlive it; TraditionalChinese takes the
// English one.
const std::string& ChineseOrEnglish(const std::string& chinese, const std::string& english) {
    return InternationalLogic::CurrentLanguage() == Globalizer::LanguageType::Chinese ? chinese : english;
}
