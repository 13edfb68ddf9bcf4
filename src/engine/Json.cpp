/*
 * Parses and writes JSON without throwing on malformed content, refusing text that is nested too
 * deeply before a value is built from it.
 */
#include "engine/Json.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 128;

// Copying and writing a value recurse, so depth is limited before one is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > DeepestNesting;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    std::optional<Json> value(std::in_place, Json::parse(text, nullptr, false));
    // With exceptions turned off, a syntax error yields a discarded value.
    if (value->is_discarded()) value.reset();
    return value;
}

std::string ToJsonText(const Json& value, int indent) {
    // The default handler would throw on bytes that are not UTF-8.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
