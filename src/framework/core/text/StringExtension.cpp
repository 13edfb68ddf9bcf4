/*
 * Gives the common conversions short names. The value readers go through ConvertTo, so converters
 * registered with Specializer apply here too, while the byte functions go straight to StringUtils.
 */
#include "framework/core/text/StringExtension.h"

#include "framework/core/text/StringConverter.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {

bool StringExtension::AsBool(std::string_view text) {
    return StringConverter::ConvertTo<bool>(text);
}

int StringExtension::AsInt(std::string_view text) {
    // The default reading throws for a value outside int, as it does for text that isn't a number.
    return StringConverter::ConvertTo<int>(text);
}

std::int64_t StringExtension::AsLong(std::string_view text) {
    return StringConverter::ConvertTo<std::int64_t>(text);
}

float StringExtension::AsFloat(std::string_view text) {
    // By default grouping commas are accepted, as in "1,234.5".
    return StringConverter::ConvertTo<float>(text);
}

double StringExtension::AsDouble(std::string_view text) {
    return StringConverter::ConvertTo<double>(text);
}

std::string StringExtension::AsBytes(std::string_view text) {
    return StringUtils::StringToBytes(text);
}

std::string ByteArrayExtension::AsString(std::string_view data) {
    return StringUtils::BytesToString(data);
}

}  // namespace Narvo::Core
