#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

namespace Narvo {

class AnalyticsValue;

// The named values of one analytics report, in the order in which they are sent.
using AnalyticsArgs = engine::OrderedMap<std::string, AnalyticsValue>;

// One value of an analytics report: null, a flag, a number, a text or a nested set of values.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(bool value) : _value(value) {}
    AnalyticsValue(int value) : _value(std::int64_t{value}) {}
    AnalyticsValue(std::int64_t value) : _value(value) {}
    AnalyticsValue(double value) : _value(value) {}
    AnalyticsValue(const char* value) : _value(std::string(value)) {}
    AnalyticsValue(std::string value) : _value(std::move(value)) {}
    AnalyticsValue(const std::optional<std::string>& value);
    AnalyticsValue(const AnalyticsArgs& values);

    template <class Enum>
        requires std::is_enum_v<Enum>
    AnalyticsValue(Enum value) : _value(static_cast<std::int64_t>(value)) {}

    // The text held, or null when the value is of another kind.
    const std::string* AsText() const { return std::get_if<std::string>(&_value); }
    engine::Json ToJson() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const AnalyticsArgs>> _value;
};

engine::Json ToJson(const AnalyticsArgs& args);

// The value under the key, or the fallback when the key is absent. A key that holds null gives null.
engine::Json ArgumentOr(const AnalyticsArgs& args, const std::string& key, const AnalyticsValue& fallback);

}  // namespace Narvo
