/*
 * Works on UTF-8 text by code point: the functions that look at or rearrange characters decode to
 * UTF-32 first and encode the result again. Path splitting and version parsing work on the bytes
 * directly, as their separators are ASCII.
 */
#include "framework/core/text/StringUtils.h"

#include <algorithm>
#include <cstdint>

#include <utf8proc.h>

#include "engine/Strings.h"
#include "framework/core/text/Parse.h"

namespace Narvo::Core::StringUtils {

using engine::Strings::Decode;
using engine::Strings::Encode;

std::string BytesToString(std::string_view data) {
    const bool isAscii = std::ranges::all_of(data, [](unsigned char byte) { return byte < 0x80; });
    // ASCII is already valid UTF-8, so it is copied as it is; other data takes the round trip that
    // replaces invalid sequences.
    return isAscii ? std::string(data) : Encode(Decode(data));
}

std::string StringToBytes(std::string_view text) {
    return std::string(text);
}

std::string DocumentToString(std::string_view data) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return BytesToString(data.starts_with(byteOrderMark) ? data.substr(byteOrderMark.size()) : data);
}

bool HasChinese(std::string_view text) {
    // Ideographs outside this range, such as those of the extension blocks, don't count.
    return std::ranges::any_of(Decode(text),
                               [](char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; });
}

std::string ToCamelCase(std::string_view text) {
    std::u32string result;
    bool startsPart = true;
    for (const char32_t character : Decode(text)) {
        const bool isSeparator = character == '_' || character == ' ';
        if (!isSeparator) {
            result += startsPart ? static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)))
                                 : character;
        }
        // A run of separators acts as one, and letters inside a part keep their case:
        // "userID__name" becomes "UserIDName".
        startsPart = isSeparator;
    }
    return Encode(result);
}

void SplitPathToDirAndName(std::string_view path, std::string& dir, std::string& name) {
    const std::string whole(path);  // The path may be a view of `dir` or `name`.
    const std::size_t slash = whole.rfind('/');
    // "a/b/c.txt" gives "a/b" and "c.txt". Both "/x" and "x" give an empty directory.
    dir = slash == std::string::npos ? "" : whole.substr(0, slash);
    name = slash == std::string::npos ? whole : whole.substr(slash + 1);
}

std::string Reverse(std::string_view text) {
    std::u32string characters = Decode(text);
    // Reverses code points, so a combining mark ends up before the letter it followed.
    std::ranges::reverse(characters);
    return Encode(characters);
}

int Hash(std::string_view text) {
    std::uint32_t hash = 5381;
    // Unsigned arithmetic lets the product wrap without undefined behavior. "a" gives 5381 * 33 +
    // 97 = 177670.
    const auto add = [&hash](std::uint32_t unit) { hash = hash * 33 + unit; };
    for (const char32_t character : Decode(text)) {
        if (character < 0x10000) {
            add(character);
        } else {
            // Splits a character above U+FFFF into its surrogate pair: U+1F600 adds D83D, then
            // DE00.
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<int>(hash & 0x7FFFFFFF);
}

int VersionStringToInt(std::string_view version) {
    std::uint32_t result = 0;
    for (const auto& part : engine::Strings::Split(version, '.')) {
        // Each part takes two decimal digits, so results order like versions only while parts stay
        // between 0 and 99: "1.100" and "2.0" both give 200.
        result = result * 100 + static_cast<std::uint32_t>(Parse::Require(Parse::Integer<int>(part), part));
    }
    return static_cast<int>(result);
}

}  // namespace Narvo::Core::StringUtils
