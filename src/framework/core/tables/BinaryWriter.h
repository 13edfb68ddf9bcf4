#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/tables/BinaryFormat.h"

namespace Narvo::Core {

// Builds bytes in the binary table encoding.
class BinaryWriter {
public:
    template <BinaryElement T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            WriteString(value);
        } else if constexpr (std::is_same_v<T, char16_t>) {
            WriteChar(value);
        } else {
            WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
        }
    }

    void WriteString(std::string_view text);
    void WriteChar(char16_t character);
    void WriteBytes(std::string_view bytes) { _bytes += bytes; }
    void WriteCount(std::size_t count);

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

template <BinaryElement T>
struct BinaryWriteHelper {
    static void Write(BinaryWriter& writer, const T& value) { writer.Write(value); }
};

namespace BinaryWriterExtension {

template <BinaryElement T>
void Write(BinaryWriter& writer, const T& data) {
    BinaryWriteHelper<T>::Write(writer, data);
}

template <BinaryElement T>
void WriteList(BinaryWriter& writer, const std::vector<T>& list) {
    writer.WriteCount(list.size());
    for (const T& element : list) Write(writer, element);
}

template <BinaryElement T>
void WriteListList(BinaryWriter& writer, const std::vector<std::vector<T>>& lists) {
    writer.WriteCount(lists.size());
    for (const auto& list : lists) WriteList(writer, list);
}

template <class Map>
void WriteDict(BinaryWriter& writer, const Map& dictionary) {
    writer.WriteCount(dictionary.size());
    for (const auto& [key, value] : dictionary) {
        Write(writer, key);
        Write(writer, value);
    }
}

}  // namespace BinaryWriterExtension
}  // namespace Narvo::Core
