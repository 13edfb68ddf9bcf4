/*
 * Maps save types to MessagePack and to JSON by compile-time recursion over their shape. Writing
 * has a template for each format, while reading has one Read that works on a source, a small
 * handle on a place in either format. Read picks the branch for the type, and ReadCollection and
 * the sources' ReadFields call it again for the parts. Numbers out of range, repeated map keys and
 * JSON of the wrong kind throw SaveFormatError, which can leave the value half filled.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Field.h"
#include "engine/Json.h"
#include "engine/Strings.h"
#include "framework/core/storage/JsonMapping.h"
#include "game/save/TutorialEnums.h"
#include "game/save/format/MessagePack.h"

// Writes and reads any save type by its shape: a record by its field list, a collection by its elements.
// These templates are slow to compile, so everything else reaches them through GeneratedResolver.
namespace SaveCodec {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
// C++ counts bool as integral; it is kept out here so that it is not stored as a number.
template <class T>
concept Integer = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Both writers ask this before anything else, so their later branches may dereference a pointer or
// an optional. An empty string or list is present, unlike a null pointer, unless its type has an
// IsAbsent that says otherwise.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (Optional<T> || Shared<T>) {
        return !value;
    } else if constexpr (requires { value.IsAbsent(); }) {
        return value.IsAbsent();
    } else {
        return false;
    }
}

// What nil reads as. A type that cannot be absent gets a new, empty value, so the model never meets a null.
template <class T>
T Absent() {
    // C++20 lets T(x) set the first member of an aggregate, so a record that begins with an
    // optional could pass the first test too; HasFields sends it on to the default value.
    if constexpr (std::constructible_from<T, std::nullopt_t> && !engine::HasFields<T>) {
        return T(std::nullopt);
    } else if constexpr (Shared<T>) {
        // A null pointer is written as nil but comes back as an empty object, so null does not
        // survive a round trip.
        return std::make_shared<typename T::element_type>();
    } else {
        return T{};
    }
}

// An enum is checked as a 32-bit number, not against its named values: 99 passes, 3000000000
// throws.
template <Integer T>
T Narrow(std::int64_t value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Narrow<std::int32_t>(value));
    } else {
        if (!std::in_range<T>(value)) throw SaveFormatError("a number is out of its field's range");
        return static_cast<T>(value);
    }
}

template <class T>
void Write(MessagePackWriter& writer, const T& value) {
    if (IsAbsent(value)) return writer.WriteNil();
    if constexpr (Optional<T> || Shared<T>) {
        Write(writer, *value);
    } else if constexpr (std::same_as<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (Integer<T>) {
        writer.WriteInteger(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.WriteFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        writer.WriteDouble(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.WriteString(value);
    } else if constexpr (engine::HasFields<T>) {
        // Fields are stored by position, without names, so a new field belongs at the end of the
        // list; one put in the middle would shift the values of all later ones in existing files.
        writer.WriteArrayHeader(std::tuple_size_v<decltype(T::Fields)>);
        engine::ForEachField(value, [&](std::string_view, const auto& field) { Write(writer, field); });
    } else if constexpr (Map<T>) {
        writer.WriteMapHeader(value.size());
        for (const auto& [key, element] : value) {
            Write(writer, key);
            Write(writer, element);
        }
    } else {
        writer.WriteArrayHeader(value.size());
        for (const auto& element : value) Write(writer, element);
    }
}

template <class T>
engine::Json ToJson(const T& value) {
    if (IsAbsent(value)) return nullptr;
    if constexpr (Optional<T> || Shared<T>) {
        return ToJson(*value);
    } else if constexpr (Scalar<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (engine::HasFields<T>) {
        auto object = engine::Json::object();
        engine::ForEachField(
            value, [&](std::string_view name, const auto& field) { object[std::string(name)] = ToJson(field); });
        return object;
    } else if constexpr (Map<T>) {
        auto object = engine::Json::object();
        for (const auto& [key, element] : value) object[std::to_string(static_cast<int>(key))] = ToJson(element);
        return object;
    } else {
        auto array = engine::Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    }
}

// A source is a position in a document: MessagePackSource or JsonSource below.
template <class Source, class T>
void Read(Source source, T& value);

// An absent record in a collection holds nothing to keep, and is left out.
template <class Element, class Source>
bool PassesOver(Source source) {
    // TakeNil consumes a nil from MessagePack, so it is asked only for the types that are left
    // out; a nil of another type is still there for Read.
    return (engine::HasFields<Element> || Shared<Element>)&&source.TakeNil();
}

template <class Source, class T>
void ReadCollection(Source source, T& collection) {
    // Starts from empty, so defaults of the model are not mixed with stored elements.
    collection = T{};
    if constexpr (Map<T>) {
        source.template ForEachPair<typename T::key_type>([&](auto key, Source element) {
            if (PassesOver<typename T::mapped_type>(element)) return;
            const auto [entry, added] = collection.try_emplace(key);
            // Different JSON texts can mean one key: "TrainMessage" and "5" both give step 5, and
            // the second throws.
            if (!added) throw SaveFormatError("a key of a map is repeated");
            Read(element, entry->second);
        });
    } else {
        source.ForEachElement([&](Source element) {
            if (!PassesOver<typename T::value_type>(element)) Read(element, collection.emplace_back());
        });
    }
}

// Bools and numbers are matched before TakeNil, so nil has no default there: a JSON null for a
// plain number throws. The types after it may be nil, and then get the value of Absent.
template <class Source, class T>
void Read(Source source, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = source.TakeBool();
    } else if constexpr (Integer<T>) {
        value = Narrow<T>(source.TakeInteger());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(source.TakeNumber());
    } else if (source.TakeNil()) {
        value = Absent<T>();
    } else if constexpr (Optional<T>) {
        Read(source, value.emplace());
    } else if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(source, *value);
    } else if constexpr (std::same_as<T, std::string>) {
        value = source.TakeString();
    } else if constexpr (engine::HasFields<T>) {
        source.ReadFields(value);
    } else {
        ReadCollection(source, value);
    }
}

// A record is the array of its fields. Those that an older file lacks keep their defaults; the extra ones of a newer
// file are passed over.
struct MessagePackSource {
    // Copies of a source share this reader, so whatever one of them reads moves all of them on.
    MessagePackReader& Reader;

    bool TakeNil() const { return Reader.TryReadNil(); }
    bool TakeBool() const { return Reader.ReadBool(); }
    std::int64_t TakeInteger() const { return Reader.ReadInteger(); }
    double TakeNumber() const { return Reader.ReadDouble(); }
    std::string_view TakeString() const { return Reader.ReadString(); }

    template <class Visitor>
    void ForEachElement(Visitor visit) const {
        // Nothing here advances the reader between elements; each visit must consume exactly one.
        for (auto left = Reader.ReadArrayHeader(); left > 0; --left) visit(*this);
    }

    template <class Key, class Visitor>
    void ForEachPair(Visitor visit) const {
        for (auto left = Reader.ReadMapHeader(); left > 0; --left) visit(Narrow<Key>(TakeInteger()), *this);
    }

    template <class Record>
    void ReadFields(Record& record) const {
        // With 7 fields, an array of 5 fills the first five and leaves two alone; an array of 9
        // has its last two skipped, so the reader ends just behind the record.
        auto left = Reader.ReadArrayHeader();
        engine::ForEachField(record, [&](std::string_view, auto& field) {
            if (left == 0) return;
            --left;
            Read(*this, field);
        });
        for (; left > 0; --left) Reader.Skip();
    }
};

// A record is an object with its fields' names as keys, and a map is an object with its keys as text.
struct JsonSource {
    const engine::Json& Value;

    bool TakeNil() const { return Value.is_null(); }
    bool TakeBool() const { return Expect(Value.is_boolean()).get<bool>(); }
    double TakeNumber() const { return Expect(Value.is_number()).get<double>(); }
    std::string TakeString() const { return Expect(Value.is_string()).get<std::string>(); }

    std::int64_t TakeInteger() const {
        // An unsigned number from 2^63 up would turn negative as an int64, so it is refused, as is
        // a number in floating-point form such as 1.0.
        const bool tooLarge = Value.is_number_unsigned() && !std::in_range<std::int64_t>(Value.get<std::uint64_t>());
        return Expect(Value.is_number_integer() && !tooLarge).get<std::int64_t>();
    }

    template <class Visitor>
    void ForEachElement(Visitor visit) const {
        for (const auto& element : Expect(Value.is_array())) visit(JsonSource{element});
    }

    template <class Key, class Visitor>
    void ForEachPair(Visitor visit) const {
        for (const auto& pair : Expect(Value.is_object()).items()) {
            visit(ParseKey<Key>(pair.key()), JsonSource{pair.value()});
        }
    }

    template <class Record>
    void ReadFields(Record& record) const {
        Expect(Value.is_object());
        engine::ForEachField(record, [&](std::string_view name, auto& field) {
            // A missing member leaves the field's default, and members that match no field are not
            // read.
            if (const auto* member = Narvo::Core::JsonMapping::FindMember(Value, name))
                Read(JsonSource{*member}, field);
        });
    }

    const engine::Json& Expect(bool fits) const {
        if (!fits) throw SaveFormatError(std::string("a JSON ") + Value.type_name() + " does not fit its field");
        return Value;
    }

    // Tutorial steps may be written by name.
    template <class Key>
    static Key ParseKey(const std::string& text) {
        // A step's name is tried first, then a number; the number is not checked against the known
        // steps.
        if constexpr (std::same_as<Key, TutorialEnums::TutorialId>) {
            if (const auto step = TutorialEnums::FromName(text)) return *step;
        }
        const auto number = engine::Strings::ParseInt(text);
        if (!number) throw SaveFormatError("a key of a map is not a number");
        return static_cast<Key>(*number);
    }
};

}  // namespace SaveCodec
