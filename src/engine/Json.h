#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/JsonFwd.h"

// Prefer these two to Json::parse and Json::dump: they never throw, and the parser is compiled only once.
namespace engine {

// Nothing when the text is not JSON, or is nested unreasonably deep.
std::optional<Json> ParseJson(std::string_view text);

// Compact unless `indent` is 0 or more. Bytes that are not UTF-8 are written as U+FFFD.
std::string ToJsonText(const Json& value, int indent = -1);

}  // namespace engine
