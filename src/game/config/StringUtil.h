#pragma once

#include <string>
#include <utility>
#include <vector>

// Placeholders and the money counter's text.
namespace StringUtil {

// Placeholder names, without their braces, and their values.
using Replacements = std::vector<std::pair<std::string, std::string>>;

// Fills the first occurrence of each placeholder, in the order given.
std::string replace(std::string str, const Replacements& replace);

// Whole units below 100000, and ten-thousands with their unit word from there on.
std::string MoneyToString(double money);

}  // namespace StringUtil
