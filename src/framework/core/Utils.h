/*
 * Collects header-only helpers for maps, vectors and strings. The Core namespaces hold the
 * collection code; Narvo::Utils re-exports part of it and forwards its text functions to
 * StringUtils.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/math/RandomUtils.h"
#include "framework/core/text/StringUtils.h"

// Small operations on collections and variables, under the names of both framework generations.

namespace Narvo::Core::DictionaryExtension {

// The lookup inserts nothing, unlike operator[], and a hit returns a copy. The default's type
// comes from the map alone, so a literal converts to it.
template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key,
                                       typename Map::mapped_type defaultValue = {}) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? std::move(defaultValue) : entry->second;
}

template <class Map>
Map Clone(const Map& dictionary) {
    // Pointers among the values are copied as pointers and still share their targets; the overload
    // below can clone these too.
    return dictionary;
}

template <class Map, class Function>
Map Clone(const Map& dictionary, Function cloneValueFunction) {
    Map copy;
    // Assigning through operator[] needs a value type that can be default-constructed.
    for (const auto& [key, value] : dictionary) copy[key] = cloneValueFunction(value);
    return copy;
}

}  // namespace Narvo::Core::DictionaryExtension

namespace Narvo::Core::ListExtension {

using RandomUtils::Shuffle;

template <class T, class Function>
std::vector<T> Clone(const std::vector<T>& list, Function elementCloneFunction) {
    std::vector<T> copy;
    // Reserves the capacity, not the size: a list of 3 with room for 8 gives a copy with room for
    // at least 8.
    copy.reserve(list.capacity());
    for (const T& element : list) copy.push_back(elementCloneFunction(element));
    return copy;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return Clone(list, [](const T& element) { return element; });
}

template <class T>
void Resize(std::vector<T>& list, std::size_t size, const T& value = T{}) {
    // Growing {1, 2} to 4 with value 0 gives {1, 2, 0, 0}; shrinking drops elements from the end
    // and ignores the value.
    list.resize(size, value);
}

}  // namespace Narvo::Core::ListExtension

namespace Narvo::Core::CommonUtils {

template <class T>
void Swap(T& a, T& b) {
    std::ranges::swap(a, b);
}

}  // namespace Narvo::Core::CommonUtils

namespace Narvo::Utils {

using Core::CommonUtils::Swap;
using Core::DictionaryExtension::GetOrDefault;

inline int VersionToInt(std::string_view version) {
    return Core::StringUtils::VersionStringToInt(version);
}

template <class Range>
std::string ListToString(const Range& list) {
    return Core::StringUtils::EnumerableToString(list);
}

}  // namespace Narvo::Utils
