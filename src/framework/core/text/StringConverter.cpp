/*
 * Holds the built-in Boolean and string conversions that Specializer falls back on.
 */
#include "framework/core/text/StringConverter.h"

namespace Narvo::Core::StringConverter {

bool BoolConvert(std::string_view text) {
    return Parse::Require(BoolTryConvert(text), text);
}

std::optional<bool> BoolTryConvert(std::string_view text) {
    // Compared before any trimming, so "1" is true but " 1" gives nothing.
    if (text == "0" || text == "1") return text == "1";
    return Parse::Boolean(text);
}

std::string StringConvert(std::string_view text) {
    return std::string(text);
}

std::optional<std::string> StringTryConvert(std::string_view text) {
    return std::string(text);
}

}  // namespace Narvo::Core::StringConverter
