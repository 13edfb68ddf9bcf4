#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/JsonFwd.h"

// Strict readers for JSON that arrives over the network. An absent or mistyped member never passes for zero, and no
// error message quotes the text, which may hold tokens.
namespace Narvo::JsonMembers {

// JSON null when the text is not JSON.
engine::Json ParseOrNull(std::string_view text);

// These give none when the value is not an object, or its member is absent, of another type or out of range.
std::optional<int> FindInt(const engine::Json& object, const char* key);
std::optional<std::int64_t> FindInt64(const engine::Json& object, const char* key);
std::optional<double> FindNumber(const engine::Json& object, const char* key);
std::optional<bool> FindBool(const engine::Json& object, const char* key);
std::optional<std::string> FindText(const engine::Json& object, const char* key);

// These throw std::runtime_error instead.
engine::Json ParseObject(std::string_view text);
int Int(const engine::Json& object, const char* key);
std::int64_t Int64(const engine::Json& object, const char* key);
bool Bool(const engine::Json& object, const char* key);
std::string Text(const engine::Json& object, const char* key);

// The text as a JSON value, or JSON null for none.
engine::Json TextOrNull(const std::optional<std::string>& text);

}  // namespace Narvo::JsonMembers
