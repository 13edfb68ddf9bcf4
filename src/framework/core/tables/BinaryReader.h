#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "framework/core/tables/BinaryFormat.h"

namespace Narvo::Core {

// Reads the binary table encoding from bytes that must outlive it. No count or length is believed beyond the bytes
// left.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view data) : _rest(data) {}

    template <BinaryElement T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadString();
        } else if constexpr (std::is_same_v<T, char16_t>) {
            return ReadChar();
        } else if constexpr (std::is_same_v<T, Decimal>) {
            return ReadDecimal();
        } else {
            T value;
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
            return value;
        }
    }

    bool ReadBoolean() { return Read<bool>(); }
    int ReadInt32() { return Read<std::int32_t>(); }
    std::int64_t ReadInt64() { return Read<std::int64_t>(); }
    float ReadSingle() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    std::string ReadString();
    char16_t ReadChar();
    Decimal ReadDecimal();
    std::string ReadBytes(std::size_t count) { return std::string(Take(count)); }
    // A collection's count; refused when negative, or when the bytes left can't hold that many elements.
    std::size_t ReadCount();

    std::size_t BytesLeft() const { return _rest.size(); }

private:
    std::string_view Take(std::size_t count);
    std::size_t ReadLengthPrefix();

    std::string_view _rest;
};

template <BinaryElement T>
struct BinaryReadHelper {
    static T Read(BinaryReader& reader) { return reader.Read<T>(); }
};

namespace BinaryReaderExtension {

template <BinaryElement T>
T Read(BinaryReader& reader) {
    return BinaryReadHelper<T>::Read(reader);
}

template <BinaryElement T>
std::vector<T> ReadList(BinaryReader& reader) {
    std::vector<T> list;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) list.push_back(Read<T>(reader));
    return list;
}

// A negative count reads as an empty list here, unlike in the other collections.
template <BinaryElement T>
std::vector<std::vector<T>> ReadListList(BinaryReader& reader) {
    std::vector<std::vector<T>> lists;
    for (int left = reader.ReadInt32(); left > 0; --left) lists.push_back(ReadList<T>(reader));
    return lists;
}

// A repeated key throws.
template <BinaryElement K, BinaryElement V>
engine::OrderedMap<K, V> ReadDict(BinaryReader& reader) {
    engine::OrderedMap<K, V> dictionary;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        K key = Read<K>(reader);
        dictionary.Add(std::move(key), Read<V>(reader));
    }
    return dictionary;
}

}  // namespace BinaryReaderExtension
}  // namespace Narvo::Core
