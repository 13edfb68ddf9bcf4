#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads a text as a value through the string converter; a text that doesn't read throws FormatError.
namespace Narvo::Core::StringExtension {

bool AsBool(std::string_view text);
int AsInt(std::string_view text);
std::int64_t AsLong(std::string_view text);
float AsFloat(std::string_view text);
double AsDouble(std::string_view text);
std::string AsBytes(std::string_view text);

}  // namespace Narvo::Core::StringExtension

namespace Narvo::Core::ByteArrayExtension {

std::string AsString(std::string_view data);

}  // namespace Narvo::Core::ByteArrayExtension
