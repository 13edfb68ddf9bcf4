/*
 * Reads numbers, hex prefixes and Booleans from text without regard to locale. The number readers
 * first pass their text through NumberPart and then need Whole to consume all of it, so trailing
 * characters make a reading fail. Failure is an empty optional; FormatError is for callers that
 * want an exception.
 */
#include "framework/core/text/Parse.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Narvo {

// Quotes at most 80 bytes of the text, so that a long input doesn't flood the message.
FormatError::FormatError(std::string_view text, std::string_view expected)
    : std::runtime_error(fmt::format("'{}' is not a valid {}", text.substr(0, 80), expected)) {}

namespace Parse {
namespace {

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b, LetterCase letterCase) {
    return letterCase == LetterCase::Exact ? a == b : std::ranges::equal(a, b, {}, ToLower, ToLower);
}

std::string_view NumberPart(std::string_view text) {
    text = engine::Strings::Trim(text);
    // "+-5" keeps its plus sign, so that std::from_chars refuses it instead of reading -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::optional<std::string_view> HexDigits(std::string_view text) {
    text = engine::Strings::Trim(text);
    for (const std::string_view prefix : {"#", "0x", "0X", "&h", "&H"}) {
        // std::from_chars takes a minus sign in base 16 too, so "0x-5" is turned away here.
        if (text.starts_with(prefix) && !text.substr(prefix.size()).starts_with('-')) {
            return text.substr(prefix.size());
        }
    }
    return std::nullopt;
}

template <std::floating_point T>
std::optional<T> Real(std::string_view text) {
    const auto value = Whole<T>(NumberPart(text), std::chars_format::general);
    // std::from_chars also reads "inf" and "nan", which don't count as numbers here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

template <std::floating_point T>
std::optional<T> GroupedReal(std::string_view text) {
    std::string digits(NumberPart(text));
    const std::size_t firstComma = digits.find(',');
    if (firstComma != std::string::npos) {
        const bool afterDigit = digits.find_first_of("0123456789") < firstComma;
        // Commas need a digit before the first and no "." or exponent before the last: "1,234.5"
        // gives 1234.5, while ",5" and "1.2,3" give nothing. Group sizes aren't checked, so "1,2"
        // reads as 12.
        if (!afterDigit || digits.rfind(',') > digits.find_first_of(".eE")) return std::nullopt;
        std::erase(digits, ',');
        return Real<T>(digits);
    }
    return Real<T>(text);
}

// The template bodies are in this source file, so another type needs its own line here to link.
template std::optional<float> Real<float>(std::string_view);
template std::optional<double> Real<double>(std::string_view);
template std::optional<float> GroupedReal<float>(std::string_view);
template std::optional<double> GroupedReal<double>(std::string_view);

std::optional<bool> Boolean(std::string_view text) {
    text = engine::Strings::Trim(text);
    if (SameName(text, "true", LetterCase::Ignore)) return true;
    if (SameName(text, "false", LetterCase::Ignore)) return false;
    return std::nullopt;
}

}  // namespace Parse
}  // namespace Narvo
