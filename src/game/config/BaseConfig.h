#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Field.h"
#include "framework/core/tables/BinaryReader.h"

// The base of every table row. A row lists its columns once, in `Fields`.
struct BaseConfig {
    int id = 0;

    BaseConfig() = default;
    BaseConfig(const BaseConfig&) = default;
    BaseConfig& operator=(const BaseConfig&) = default;
    virtual ~BaseConfig() = default;

    virtual void LoadFromBinary(Narvo::Core::BinaryReader&) { throw std::logic_error("The row has no binary form"); }
};

// The stored form of a list column: a count, then a byte for each item.
using ByteList = std::vector<std::uint8_t>;

// A column of a binary table, with the type that it has in the file.
template <class StoredType, class Row, class Value>
struct StoredField : Field<Row, Value> {
    using Stored = StoredType;
};

template <class Stored, class Row, class Value>
constexpr StoredField<Stored, Row, Value> StoredAs(std::string_view name, Value Row::*member) {
    return {{name, member}};
}

// A row of a binary table. Its `Fields`, all made by StoredAs, give the order and the width of its values.
template <class Row>
struct BinaryConfig : BaseConfig {
    void LoadFromBinary(Narvo::Core::BinaryReader& reader) override {
        std::apply([&](const auto&... field) { (Read(reader, field), ...); }, Row::Fields);
    }

private:
    template <class Stored, class Owner, class Value>
    void Read(Narvo::Core::BinaryReader& reader, const StoredField<Stored, Owner, Value>& field) {
        Value& member = static_cast<Row&>(*this).*field.Member;
        if constexpr (std::is_same_v<Stored, ByteList>) {
            const auto bytes = Narvo::Core::BinaryReaderExtension::ReadList<std::uint8_t>(reader);
            member.assign(bytes.begin(), bytes.end());
        } else if constexpr (std::is_same_v<Value, std::string> && std::is_integral_v<Stored>) {
            member = std::to_string(reader.Read<Stored>());
        } else {
            member = Value(reader.Read<Stored>());
        }
    }
};
