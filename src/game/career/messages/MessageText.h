#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The steps by which message kinds render their texts.
namespace MessageText {

using Placeholders = std::initializer_list<std::pair<std::string_view, std::string>>;

// Replaces every occurrence of each placeholder, in the order given.
std::string Fill(std::string text, Placeholders placeholders);

// One of the two texts, with even chances.
std::string OneOf(int firstLangId, int secondLangId);

}  // namespace MessageText
