/*
 * Converts text by type, with every list, nested list and dictionary built from single-value
 * conversions. ConvertTo and TryConvertTo go to Specializer, which tries a registered converter
 * first, then the built-in Boolean and string functions, then the type's own reading. The
 * collection forms split the text and send each piece down that same path, so a registered
 * converter also applies inside collections.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Strings.h"
#include "framework/core/text/Parse.h"

// Turns cell text into values, lists and dictionaries. The ConvertTo forms throw FormatError; the TryConvertTo forms
// answer with nothing instead. Empty pieces of a list are converted like any other.
namespace Narvo::Core::StringConverter {

template <class T>
using ConvertDelegate = std::function<T(std::string_view)>;
template <class T>
using TryConvertDelegate = std::function<std::optional<T>(std::string_view)>;

bool BoolConvert(std::string_view text);
std::optional<bool> BoolTryConvert(std::string_view text);
std::string StringConvert(std::string_view text);
std::optional<std::string> StringTryConvert(std::string_view text);

// The type's own reading: the standard one of a basic type, or a class's static TryParse.
template <class T>
std::optional<T> DefaultTryConvert(std::string_view text) {
    // Takes only the words; Specializer<bool> goes through BoolTryConvert instead, which adds "0"
    // and "1".
    if constexpr (std::is_same_v<T, bool>) {
        return Parse::Boolean(text);
    } else if constexpr (std::is_integral_v<T>) {
        return Parse::Integer<T>(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Allows grouping commas, so "1,234.5" reads as 1234.5. A comma used as a list separator
        // is split off before this sees the text.
        return Parse::GroupedReal<T>(text);
    } else if constexpr (requires { T::TryParse(text); }) {
        // Chosen at compile time when T::TryParse accepts a string_view; its result has to convert
        // to std::optional<T>.
        return T::TryParse(text);
    } else {
        return std::nullopt;
    }
}

// As above, with a class's static Parse. A type that has no reading gives its default value.
template <class T>
T DefaultConvert(std::string_view text) {
    if constexpr (std::is_arithmetic_v<T>) {
        // Require turns an empty result into a FormatError that quotes the text.
        return Parse::Require(DefaultTryConvert<T>(text), text);
    } else if constexpr (requires { T::Parse(text); }) {
        return T::Parse(text);
    } else {
        // No error is raised here, whereas DefaultTryConvert answers with nothing for a type
        // without TryParse.
        return T{};
    }
}

// The converters registered for T, which win over T's own reading. Set them before any other thread converts.
template <class T>
struct Specializer {
    // The two converters are independent: setting only ConvertFunc leaves TryConvert on the
    // default reading, and the other way round. Each T has its own pair, shared by the whole
    // program.
    static inline ConvertDelegate<T> ConvertFunc;
    static inline TryConvertDelegate<T> TryConvertFunc;

    static T Convert(std::string_view text) {
        // An empty std::function tests false, and calling one would throw std::bad_function_call.
        if (ConvertFunc) return ConvertFunc(text);
        if constexpr (std::is_same_v<T, bool>) {
            return BoolConvert(text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Strings need this branch, since DefaultConvert would find no reading for std::string
            // and return an empty one.
            return StringConvert(text);
        } else {
            return DefaultConvert<T>(text);
        }
    }

    static std::optional<T> TryConvert(std::string_view text) {
        if (TryConvertFunc) return TryConvertFunc(text);
        if constexpr (std::is_same_v<T, bool>) {
            return BoolTryConvert(text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return StringTryConvert(text);
        } else {
            return DefaultTryConvert<T>(text);
        }
    }
};

template <class T>
T ConvertTo(std::string_view text) {
    return Specializer<T>::Convert(text);
}

template <class T>
std::optional<T> TryConvertTo(std::string_view text) {
    return Specializer<T>::TryConvert(text);
}

template <class T>
std::vector<T> ConvertToList(std::string_view text, char separator = '|') {
    std::vector<T> list;
    // The first piece that doesn't convert throws, and the list built so far is lost.
    for (const auto& piece : engine::Strings::Split(text, separator)) list.push_back(ConvertTo<T>(piece));
    return list;
}

template <class T>
std::optional<std::vector<T>> TryConvertToList(std::string_view text, char separator = '|') {
    std::vector<T> list;
    for (const auto& piece : engine::Strings::Split(text, separator)) {
        auto value = TryConvertTo<T>(piece);
        // One bad piece discards the whole list, so a caller never gets a partial result: "1|x|3"
        // as int gives nothing.
        if (!value) return std::nullopt;
        list.push_back(*std::move(value));
    }
    return list;
}

template <class T>
std::vector<std::vector<T>> ConvertToListList(std::string_view text, char separator1 = '|', char separator2 = ':') {
    std::vector<std::vector<T>> lists;
    for (const auto& piece : engine::Strings::Split(text, separator1)) {
        // The outer separator is cut first, so "1:2|3" as int becomes {{1, 2}, {3}}.
        lists.push_back(ConvertToList<T>(piece, separator2));
    }
    return lists;
}

template <class T>
std::optional<std::vector<std::vector<T>>> TryConvertToListList(std::string_view text, char separator1 = '|',
                                                                char separator2 = ':') {
    std::vector<std::vector<T>> lists;
    for (const auto& piece : engine::Strings::Split(text, separator1)) {
        auto list = TryConvertToList<T>(piece, separator2);
        // A failure in an inner list fails the whole result.
        if (!list) return std::nullopt;
        lists.push_back(*std::move(list));
    }
    return lists;
}

// A repeated key throws, in both dictionary forms.
template <class K, class V>
engine::OrderedMap<K, V> ConvertToDict(std::string_view text, char separator1 = '|', char separator2 = ':') {
    engine::OrderedMap<K, V> dictionary;
    for (const auto& piece : engine::Strings::Split(text, separator1)) {
        const auto parts = engine::Strings::Split(piece, separator2);
        // Guards the access to parts[1] below. Pieces after the second are ignored, so "a:1:2"
        // stores 1 under "a"; TryConvertToDict turns the same text down.
        if (parts.size() < 2) throw FormatError(piece, "pair");
        // C++ doesn't fix which argument is converted first, so when both key and value are bad,
        // either may be the one named in the error.
        dictionary.Add(ConvertTo<K>(parts[0]), ConvertTo<V>(parts[1]));
    }
    return dictionary;
}

template <class K, class V>
std::optional<engine::OrderedMap<K, V>> TryConvertToDict(std::string_view text, char separator1 = '|',
                                                         char separator2 = ':') {
    engine::OrderedMap<K, V> dictionary;
    for (const auto& piece : engine::Strings::Split(text, separator1)) {
        const auto parts = engine::Strings::Split(piece, separator2);
        // Exactly two pieces are needed, so a value that contains separator2 gives nothing.
        if (parts.size() != 2) return std::nullopt;
        auto key = TryConvertTo<K>(parts[0]);
        auto value = TryConvertTo<V>(parts[1]);
        // Both halves are converted before either is checked, so the value's converter runs even
        // when the key has failed.
        if (!key || !value) return std::nullopt;
        dictionary.Add(*std::move(key), *std::move(value));
    }
    return dictionary;
}

}  // namespace Narvo::Core::StringConverter
