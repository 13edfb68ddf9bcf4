#pragma once

#include <string>
#include <string_view>

// Colour tags for text widgets.
namespace ColorString {

std::string GetColorString(std::string_view color, std::string_view content);
// "gain/total" in green, but for a gain of 0.
std::string GetGainString(int gainCount, int totalCount);
// Green unless it is 0.
std::string GetTagNumString(int num);

}  // namespace ColorString

// Bold tags for text widgets.
namespace BoldString {

std::string GetBoldString(std::string_view content);

}  // namespace BoldString
