/*
 * Turns packages into big-endian bytes and back. A writer is made for an exact size and checks it
 * on each write and again in Finish, while a reader consumes a view from the front. A package's
 * Serialize and Deserialize must therefore handle the same fields in the same order, and its
 * SerializedSize must agree with what it writes.
 */
#include "framework/core/net/NetPackage.h"

#include <stdexcept>
#include <utility>

namespace Narvo::Core {

void NetWriter::WriteInteger(std::uint32_t value, std::size_t width) {
    std::string bytes;
    while (width-- > 0) bytes.push_back(static_cast<char>(value >> (8 * width)));
    WriteBytes(bytes);
}

void NetWriter::WriteBytes(std::string_view bytes) {
    // _bytes never outgrows _size, so the subtraction can't wrap below zero.
    if (bytes.size() > _size - _bytes.size()) throw std::length_error("The package writes more than its size");
    _bytes += bytes;
}

std::string NetWriter::Finish() {
    if (_bytes.size() != _size) throw std::length_error("The package writes less than its size");
    return std::move(_bytes);
}

std::int32_t NetReader::ReadInteger(std::size_t width) {
    std::uint32_t value = 0;
    for (const char byte : ReadBytes(width)) value = value << 8 | static_cast<unsigned char>(byte);
    // Two bytes pass through int16_t to keep their sign: FF FE gives -2, not 65534.
    return width == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

std::string_view NetReader::ReadBytes(std::size_t count) {
    if (count > _rest.size()) throw std::length_error("The package reads more than its frame holds");
    // The result is a view into the reader's bytes, not a copy.
    return std::exchange(_rest, _rest.substr(count)).substr(0, count);
}

void DefaultNarvoNetPackage::Serialize(NetWriter& writer) const {
    writer.WriteInteger(static_cast<std::uint32_t>(ProtoId));
    writer.WriteInteger(SessionId);
    writer.WriteInteger(static_cast<std::uint32_t>(Data.size()));
    writer.WriteBytes(Data);
}

void DefaultNarvoNetPackage::Deserialize(NetReader& reader, std::size_t) {
    ProtoId = reader.ReadInteger();
    SessionId = static_cast<std::uint32_t>(reader.ReadInteger());
    const std::int32_t length = reader.ReadInteger();
    if (length < 0) throw std::length_error("The package's data length is negative");
    Data = reader.ReadBytes(static_cast<std::size_t>(length));
}

}  // namespace Narvo::Core
