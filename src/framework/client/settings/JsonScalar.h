#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "engine/Json.h"

namespace Narvo {

// A JSON value as a setting holds it: a whole number within 32 bits is an int, however it is written. Nothing for
// null, an array or an object.
inline std::optional<std::variant<bool, int, double, std::string>> ToScalar(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return std::nullopt;

    using Limits = std::numeric_limits<int>;
    const auto number = value.get<double>();
    if (number == std::trunc(number) && number >= Limits::min() && number <= Limits::max())
        return static_cast<int>(number);
    return number;
}

}  // namespace Narvo
