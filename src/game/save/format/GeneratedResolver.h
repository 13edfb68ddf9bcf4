#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "game/save/format/MessagePack.h"

class IFormatter {
public:
    virtual ~IFormatter() = default;
};

// Writes and reads one save type, in both forms that files have had. A read gives nothing for nil or null,
// and throws SaveFormatError when the document does not fit the type.
template <class T>
class TypedFormatter : public IFormatter {
public:
    virtual void Serialize(MessagePackWriter& writer, const T& value) const = 0;
    virtual std::optional<T> Deserialize(MessagePackReader& reader) const = 0;
    virtual std::string ToJson(const T& value) const = 0;
    // An empty text reads as null does.
    virtual std::optional<T> FromJson(std::string_view text) const = 0;
};

// The table of all save types. The templates behind the formatters are compiled there and nowhere else.
class GeneratedResolverGetFormatterHelper {
public:
    // Null for a type that is not in the table.
    static const IFormatter* GetFormatter(std::type_index type);
};

// Finds a save type's formatter, once for each type.
class GeneratedResolver {
public:
    template <class T>
    static const TypedFormatter<T>& GetFormatter() {
        static const IFormatter* formatter = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(T));
        if (!formatter) throw SaveFormatError(std::string("There is no formatter for ") + typeid(T).name());
        return static_cast<const TypedFormatter<T>&>(*formatter);
    }
};

// Whole MessagePack documents.
namespace SaveSerializer {

template <class T>
std::string Serialize(const T& value) {
    MessagePackWriter writer;
    GeneratedResolver::GetFormatter<T>().Serialize(writer, value);
    return writer.Take();
}

template <class T>
std::optional<T> Deserialize(std::string_view bytes) {
    MessagePackReader reader(bytes);
    return GeneratedResolver::GetFormatter<T>().Deserialize(reader);
}

}  // namespace SaveSerializer
