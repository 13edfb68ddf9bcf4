/*
 * Cuts, searches, converts and parses text byte by byte and keeps no state. Searching bytes suits
 * UTF-8, since the encoding of one character never turns up inside another's. Both number parsers
 * go through one template, which trims the text first and then requires std::from_chars to use up
 * the rest. Only Trim returns a view into the caller's text; the others build new values.
 */
#include "engine/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <utf8proc.h>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Strings::Trim(text);
    // std::from_chars takes no leading plus, so it is dropped here. Without the second test "+-5"
    // would turn into "-5" and pass.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early, as after the 12 of "12px", counts as failure, and so do empty text and a
    // number too large for the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Strings::SplitNonEmpty(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Strings::Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    // In text of white space alone nothing is found, so the whole length goes. In the next line
    // npos + 1 then wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

std::string Strings::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Empty text is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends, and "ab" by "b"
    // turns "aab" into "ab".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Strings::ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

bool Strings::Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string Strings::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> Strings::ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> Strings::ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // std::from_chars reads "nan" and "inf" as values, so they are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string Strings::ToHex(std::string_view bytes) {
    std::string text;
    // A char may be signed; the cast keeps the value within 0 to 255, and so within two digits.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::u32string Strings::Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        codePoints += length > 0 ? static_cast<char32_t>(codePoint) : ReplacementCharacter;
        // A bad byte is skipped alone, so the loop always advances and decoding resumes at the
        // next byte. A three-byte character that lacks its last byte gives two replacements.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return codePoints;
}

std::string Strings::Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        utf8proc_uint8_t bytes[4];
        // The length is 0 for a value above U+10FFFF, which therefore adds nothing.
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
        text.append(bytes, bytes + length);
    }
    return text;
}

}  // namespace engine
