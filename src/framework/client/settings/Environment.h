#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"

namespace Narvo {

// The game's switches by name: those packed with it, and those that the start-up tasks add. Main thread only.
class Environment {
public:
    using Value = std::variant<bool, int, double, std::string>;

    static void SetValue(const std::string& key, Value value) { _environmentValues[key] = std::move(value); }

    // A value of another type is logged and gives the default.
    template <class T>
    static T GetValue(const std::string& key, T defaultValue) {
        const Value* value = _environmentValues.Find(key);
        if (!value) return defaultValue;
        if (const T* match = std::get_if<T>(value)) return *match;
        engine::Log::Failure("Environment GetValue Failed: \"" + key + "\" holds another type");
        return defaultValue;
    }
    static std::string GetValue(const std::string& key, const char* defaultValue) {
        return GetValue<std::string>(key, std::string(defaultValue));
    }

    static std::vector<std::string> GetContainKeys(std::string_view startWith);
    // One "key:value" line an entry.
    static std::string GetEnvironmentData();

    // Stores the members of the resource "Environment.txt", which the build enciphers from "Environment.json".
    // Returns false when there is none; a damaged one throws.
    static bool LoadResource();
    // Its two steps: from the resource's text to the text of a JSON object, and from that object into the store.
    static std::string DecodeResource(const std::string& resource);
    static void SetValues(const engine::Json& object);

private:
    static inline engine::OrderedMap<std::string, Value> _environmentValues;
};

}  // namespace Narvo
