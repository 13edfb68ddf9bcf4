/*
 * Reads typed members out of parsed JSON in two layers. The Find functions look a member up, check
 * its JSON type and give an empty optional on a mismatch. The throwing readers call them and let
 * Required turn an empty result into an exception. Whole numbers pass through a double: FindInt
 * narrows FindInt64, which narrows FindNumber.
 */
#include "framework/core/JsonMembers.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Json.h"

namespace Narvo::JsonMembers {

using engine::Json;

namespace {

// Every whole number up to here is exact as a double.
constexpr double LargestExactWhole = 9007199254740992.0;

// The result refers into the object or to the static null, so it must not outlive the object.
const Json& MemberOrNull(const Json& object, const char* key) {
    static const Json null;
    const auto member = object.find(key);
    return member == object.end() ? null : *member;
}

template <class T>
T Required(std::optional<T> value, const char* key) {
    if (!value) {
        throw std::runtime_error(fmt::format("The member \"{}\" is missing or of the wrong type", key));
    }
    return std::move(*value);
}

}  // namespace

Json ParseOrNull(std::string_view text) {
    return engine::ParseJson(text).value_or(Json());
}

std::optional<int> FindInt(const Json& object, const char* key) {
    const auto value = FindInt64(object, key);
    // 3000000000 is a valid 64-bit value but gives none here, where a bare cast would change it.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> FindInt64(const Json& object, const char* key) {
    const auto value = FindNumber(object, key);
    // 5.0 reads as 5, while 5.5 fails because its trunc is 5. The limit itself is refused, since
    // 9007199254740993 rounds to it as a double and would pass for another number. NaN fails the
    // first comparison and infinity the second.
    if (!value || std::trunc(*value) != *value || std::abs(*value) >= LargestExactWhole) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*value);
}

std::optional<double> FindNumber(const Json& object, const char* key) {
    const Json& member = MemberOrNull(object, key);
    return member.is_number() ? std::optional(member.get<double>()) : std::nullopt;
}

std::optional<bool> FindBool(const Json& object, const char* key) {
    const Json& member = MemberOrNull(object, key);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

std::optional<std::string> FindText(const Json& object, const char* key) {
    const Json& member = MemberOrNull(object, key);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

Json ParseObject(std::string_view text) {
    Json value = ParseOrNull(text);
    // Catches text that did not parse, which is null by now, as well as valid JSON of another
    // kind, such as an array.
    if (!value.is_object()) {
        throw std::runtime_error("The text is not a JSON object");
    }
    return value;
}

int Int(const Json& object, const char* key) {
    return Required(FindInt(object, key), key);
}

std::int64_t Int64(const Json& object, const char* key) {
    return Required(FindInt64(object, key), key);
}

bool Bool(const Json& object, const char* key) {
    return Required(FindBool(object, key), key);
}

std::string Text(const Json& object, const char* key) {
    return Required(FindText(object, key), key);
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}  // namespace Narvo::JsonMembers
