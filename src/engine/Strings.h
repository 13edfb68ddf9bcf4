#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None depends on the locale.
namespace engine::Strings {

// Keeps empty pieces: "" gives one, "a|" two.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

// ASCII letters only.
std::string ToLower(std::string_view text);

// The whole text must be the number; white space around it and a leading "+" are allowed. "nan" and "inf"
// are not numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// Bytes that are not UTF-8 decode as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

}  // namespace engine::Strings
