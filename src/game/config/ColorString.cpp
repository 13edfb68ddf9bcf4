/*
 * Wraps text in the tags that widgets read; the content goes in unescaped, so tags already inside
 * it are kept.
 */
#include "game/config/ColorString.h"

#include <fmt/format.h>

namespace {

std::string InGreen(int number) {
    return ColorString::GetColorString("#00ff00", std::to_string(number));
}

}  // namespace

std::string ColorString::GetColorString(std::string_view color, std::string_view content) {
    return fmt::format("<color={}>{}</color>", color, content);
}

std::string ColorString::GetGainString(int gainCount, int totalCount) {
    // The total is green even at 0: 0 of 5 gives a plain 0, a slash and a green 5.
    return GetTagNumString(gainCount) + "/" + InGreen(totalCount);
}

std::string ColorString::GetTagNumString(int num) {
    return num == 0 ? "0" : InGreen(num);
}

std::string BoldString::GetBoldString(std::string_view content) {
    return fmt::format("<b>{}</b>", content);
}
