/*
 * Checks a name against a list of banned words and a set of refused character kinds. Init fills
 * the shared list, and both it and the checks go through LowerCase, so that words and names are
 * compared in one letter case. Until Init has added words, no name fails on the list.
 */
#include "game/config/IllegalCharacter.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <utf8proc.h>

#include "engine/Strings.h"
#include "framework/client/Globalizer.h"
#include "game/config/InternationalLogic.h"
#include "services/game-layer/compliance/VeyloContentVerify.h"

namespace IllegalCharacter {
namespace {

using Narvo::Globalization::Globalizer;

std::set<std::string>& BannedWords() {
    static std::set<std::string> words;
    return words;
}

std::string LowerCase(std::string_view text) {
    auto characters = engine::Strings::Decode(text);
    for (char32_t& character : characters) character = utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
    return engine::Strings::Encode(characters);
}

// White space, punctuation, numbers and symbols. What lies beyond the basic plane is let through.
bool IsRefused(char32_t character) {
    if (character > 0xFFFF) return false;
    // Unicode files tab, line feed and their like under control characters, category Cc, which the
    // letters below do not cover.
    const bool isSpacingControl = (character >= U'\t' && character <= U'\r') || character == U'\x85';
    // The first letter of the category decides: the digit 7 is Nd, so N refuses it, while a letter
    // such as é is Ll and passes.
    const char category = *utf8proc_category_string(static_cast<utf8proc_int32_t>(character));
    return isSpacingControl || std::string_view("ZPNS").find(category) != std::string_view::npos;
}

}  // namespace

void Init(std::string_view text) {
    if (InternationalLogic::CurrentLanguage() == Globalizer::LanguageType::English) return;
    for (const auto& word : engine::Strings::SplitNonEmpty(text, ',')) BannedWords().insert(LowerCase(word));
}

int GetHashCode(std::string_view text) {
    return text.empty() ? 0 : static_cast<int>(std::hash<std::string_view>{}(text));
}

bool IsStringLegal(std::string_view str) {
    const auto text = LowerCase(str);
    return std::ranges::none_of(BannedWords(), [&](const auto& word) { return engine::Strings::Contains(text, word); });
}

bool IsStringContainIllegalCharacter(std::string_view str) {
    if (InternationalLogic::IsInternationalVersion()) return true;
    const auto name = LowerCase(str);
    // Only an Invalid verdict refuses the name here; any other result goes on to the local checks.
    if (VeyloContentVerify::VerifyUsername(name) == VeyloContentVerify::Result::Invalid) return false;
    return IsStringLegal(name) && std::ranges::none_of(engine::Strings::Decode(name), IsRefused);
}

}  // namespace IllegalCharacter
