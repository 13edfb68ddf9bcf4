#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Narvo::Core::StringUtils {

// Decodes UTF-8: an invalid sequence becomes U+FFFD, and a byte-order mark stays.
std::string BytesToString(std::string_view data);
std::string StringToBytes(std::string_view text);
// Decodes a whole file or reply: as BytesToString, without a leading byte-order mark.
std::string DocumentToString(std::string_view data);

bool HasChinese(std::string_view text);
// "user_name" becomes "UserName".
std::string ToCamelCase(std::string_view text);
void SplitPathToDirAndName(std::string_view path, std::string& dir, std::string& name);
std::string Reverse(std::string_view text);
// djb2 over the UTF-16 code units, never negative.
int Hash(std::string_view text);
// "1.2.3" becomes 10203. Throws FormatError for a part that is not an integer.
int VersionStringToInt(std::string_view version);

// A value's text form: "True" or "False" for a Boolean, 15 digits at most for a double, and nothing for an absent
// value.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, double>) {
        return fmt::format("{:.15G}", value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::to_string(value);
    }
}

template <class Range>
std::string EnumerableToString(const Range& items, std::string_view delimiter = ",") {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) {
        text.append(gap).append(ToText(item));
        gap = delimiter;
    }
    return text;
}

// Keys and values are not escaped.
template <class Map>
std::string DictionaryToString(const Map& dictionary, std::string_view delimiter1 = ";",
                               std::string_view delimiter2 = ",") {
    std::string text;
    std::string_view gap;
    for (const auto& [key, value] : dictionary) {
        text.append(gap).append(ToText(key)).append(delimiter2).append(ToText(value));
        gap = delimiter1;
    }
    return text;
}

}  // namespace Narvo::Core::StringUtils

namespace Narvo::StringUtils {

using Core::StringUtils::BytesToString;
using Core::StringUtils::HasChinese;
using Core::StringUtils::StringToBytes;

template <class Range>
std::string CollectionToString(const Range& collection, std::string_view delimiter = ",") {
    return Core::StringUtils::EnumerableToString(collection, delimiter);
}

}  // namespace Narvo::StringUtils
