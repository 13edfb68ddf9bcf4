/*
 * Reads a colour from hex digits after a '#' or from a short list of names in any case, and gives
 * nothing for other text.
 */
#include "engine/ui/Color.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/Strings.h"

namespace engine {
namespace {

// "green" is the darker 0x008000; Color::Green equals "lime".
constexpr std::pair<std::string_view, unsigned> PlainNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xFF0000},  {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF}, {"lime", 0x00FF00},
};

std::optional<Color> ParseHex(std::string digits) {
    // Each digit is doubled, so "F80" becomes "FF8800".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so stopping short of the
    // end means a bad one.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    // "336699CC" gives the colour 0x336699 and an opacity of 204 / 255 = 0.8.
    return Color::FromRgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(std::string(text.substr(1)));
    for (const auto& [name, rgb] : PlainNames) {
        if (name == Strings::ToLower(text)) return FromRgb(rgb);
    }
    return std::nullopt;
}

}  // namespace engine
