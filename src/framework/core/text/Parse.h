#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Strings.h"

namespace Narvo {

// A text that does not read as the value that was asked for.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string_view text, std::string_view expected);
};

// An enumeration that can be read by name has, in its own namespace, a function `EnumNames(E)` that returns a range of
// these.
template <class E>
using EnumName = std::pair<std::string_view, E>;

// The standard, culture-independent readings of numbers, Booleans and enumerations. White space around a value is
// ignored.
namespace Parse {

enum class LetterCase { Exact, Ignore };

bool SameName(std::string_view a, std::string_view b, LetterCase letterCase);

// The whole text as a T, by std::from_chars with that base or format.
template <class T, class Form>
std::optional<T> Whole(std::string_view text, Form form) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, form);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

// Trims the text and drops a leading plus sign, which std::from_chars refuses.
std::string_view NumberPart(std::string_view text);

// An optional sign and decimal digits; the value must fit.
template <std::integral T>
std::optional<T> Integer(std::string_view text) {
    return Whole<T>(NumberPart(text), 10);
}

// The digits after "#", "0x" or "&h", or nothing when the text has no such prefix.
std::optional<std::string_view> HexDigits(std::string_view text);

template <std::integral T>
std::optional<T> IntegerOrHex(std::string_view text) {
    const auto digits = HexDigits(text);
    return digits ? Whole<T>(*digits, 16) : Integer<T>(text);
}

// An optional sign, digits with "." as the decimal point, and an optional exponent. Defined for float and double.
template <std::floating_point T>
std::optional<T> Real(std::string_view text);

// The same, with "," allowed between the digits of the whole part.
template <std::floating_point T>
std::optional<T> GroupedReal(std::string_view text);

// "true" or "false" in any letter case.
std::optional<bool> Boolean(std::string_view text);

template <class E>
std::optional<E> EnumMember(std::string_view name, LetterCase letterCase) {
    if constexpr (requires { EnumNames(E{}); }) {
        for (const auto& [memberName, member] : EnumNames(E{})) {
            if (SameName(memberName, engine::Strings::Trim(name), letterCase)) return member;
        }
    }
    return std::nullopt;
}

// A number, a member's name, or several names joined by commas, whose bits are combined.
template <class E>
std::optional<E> Enum(std::string_view text, LetterCase letterCase) {
    using Number = std::underlying_type_t<E>;
    if (const auto number = Integer<Number>(text)) return static_cast<E>(*number);
    Number bits = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const auto member = EnumMember<E>(text.substr(0, comma), letterCase);
        if (!member) return std::nullopt;
        bits |= static_cast<Number>(*member);
        if (comma == std::string_view::npos) return static_cast<E>(bits);
        text.remove_prefix(comma + 1);
    }
}

// The value that was read from `text`; throws FormatError when there is none.
template <class T>
T Require(std::optional<T> value, std::string_view text) {
    if (value) return *std::move(value);
    throw FormatError(text, std::is_same_v<T, bool>       ? "Boolean"
                            : std::is_integral_v<T>       ? "integer"
                            : std::is_floating_point_v<T> ? "number"
                                                          : "value");
}

}  // namespace Parse
}  // namespace Narvo
