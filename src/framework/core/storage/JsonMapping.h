#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Field.h"
#include "engine/Json.h"
#include "engine/OrderedMap.h"

// Values to JSON and back: records with a field list, optionals, lists, maps with text keys, and all that JSON holds
// by itself. A member that is absent or null leaves its field as it was; one of the wrong kind throws.
namespace Narvo::Core::JsonMapping {

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = std::is_same_v<T, engine::OrderedMap<std::string, typename T::mapped_type>>;

// Throws when the text is not JSON.
engine::Json Parse(std::string_view text);
// Throws unless the value is of that kind.
const engine::Json& Expect(const engine::Json& json, engine::Json::value_t kind);
// The member of that name, or else the first whose name differs only in letter case; null when there is none.
const engine::Json* FindMember(const engine::Json& object, std::string_view name);

template <class T>
engine::Json ToJson(const T& value) {
    if constexpr (engine::HasFields<T>) {
        auto object = engine::Json::object();
        engine::ForEachField(
            value, [&](std::string_view name, const auto& member) { object[std::string(name)] = ToJson(member); });
        return object;
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : engine::Json();
    } else if constexpr (List<T>) {
        auto array = engine::Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (Map<T>) {
        auto object = engine::Json::object();
        for (const auto& [key, item] : value) object[key] = ToJson(item);
        return object;
    } else {
        return engine::Json(value);
    }
}

template <class T>
void Read(const engine::Json& json, T& value) {
    using Kind = engine::Json::value_t;
    if (json.is_null()) return;
    if constexpr (engine::HasFields<T>) {
        Expect(json, Kind::object);
        engine::ForEachField(value, [&](std::string_view name, auto& member) {
            if (const auto* found = FindMember(json, name)) Read(*found, member);
        });
    } else if constexpr (Optional<T>) {
        Read(json, value.emplace());
    } else if constexpr (List<T>) {
        value.clear();
        for (const auto& item : Expect(json, Kind::array)) Read(item, value.emplace_back());
    } else if constexpr (Map<T>) {
        value.clear();
        for (const auto& entry : Expect(json, Kind::object).items()) Read(entry.value(), value[entry.key()]);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        if (!fits) throw std::invalid_argument("The JSON value is not an integer of the right size");
        value = json.get<T>();
    } else {
        value = json.get<T>();
    }
}

template <class T>
T FromJson(const engine::Json& json) {
    T value{};
    Read(json, value);
    return value;
}

}  // namespace Narvo::Core::JsonMapping
