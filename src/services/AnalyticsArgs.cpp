/*
 * Turns analytics values into JSON by visiting the variant that each one holds. Nested sets
 * recurse: the set's ToJson calls each value's ToJson, which comes back to the set's for a nested
 * one.
 */
#include "services/AnalyticsArgs.h"

#include "engine/Json.h"

namespace Narvo {

namespace {

struct JsonWriter {
    engine::Json operator()(std::monostate) const { return nullptr; }
    engine::Json operator()(const std::shared_ptr<const AnalyticsArgs>& nested) const { return ToJson(*nested); }
    // Takes the flag, the numbers and the text; the two overloads above match their own types more
    // closely.
    engine::Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

AnalyticsValue::AnalyticsValue(const std::optional<std::string>& value) {
    // Without a text the variant keeps its first alternative, which is written as null.
    if (value) {
        _value = *value;
    }
}

AnalyticsValue::AnalyticsValue(const AnalyticsArgs& values) : _value(std::make_shared<const AnalyticsArgs>(values)) {}

engine::Json AnalyticsValue::ToJson() const {
    return std::visit(JsonWriter{}, _value);
}

engine::Json ToJson(const AnalyticsArgs& args) {
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : args) {
        object[key] = value.ToJson();
    }
    return object;
}

engine::Json ArgumentOr(const AnalyticsArgs& args, const std::string& key, const AnalyticsValue& fallback) {
    const AnalyticsValue* value = args.Find(key);
    return (value ? *value : fallback).ToJson();
}

}  // namespace Narvo
