/*
 * Cuts received bytes into packages and frames outgoing ones, either behind a length field or
 * before a line feed. Data may arrive in pieces of any size, so a serializer keeps the unfinished
 * tail in _receiveStream and belongs to one connection. Each complete body goes through
 * ReadPackage into a new package from the factory. Outgoing packages are measured first, and the
 * NetWriter then checks that they write just that many bytes.
 */
#include "framework/core/net/NetPackageSerializer.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace Narvo::Core {
namespace {

int CheckedWidth(int width) {
    if (width != 2 && width != 4) throw std::invalid_argument("Invalid bodyLengthValueSize, need 2 or 4");
    return width;
}

NetPackageRef ReadPackage(const INetPackageFactory& factory, std::string_view body) {
    NetReader reader(body);
    auto package = factory.CreateNetPackage();
    package->Deserialize(reader, body.size());
    // A package may go by a length inside its body, so leftover bytes show that the two lengths
    // disagree.
    if (reader.BytesLeft() > 0) throw std::length_error("The package is shorter than its frame");
    return package;
}

}  // namespace

DefaultNetPackageSerializer::DefaultNetPackageSerializer(PackageFactoryRef netPackageFactory, int bodyLengthValueSize)
    : _netPackageFactory(std::move(netPackageFactory)),
      _bodyLengthValueSize(static_cast<std::size_t>(CheckedWidth(bodyLengthValueSize))) {}

std::vector<NetPackageRef> DefaultNetPackageSerializer::Deserialize(std::string_view data) {
    _receiveStream += data;
    // The reader views _receiveStream itself, so the stream must not change until the loop is
    // done; hence the single erase at the end.
    NetReader reader(_receiveStream);
    std::vector<NetPackageRef> packages;
    std::size_t consumed = 0;
    while (reader.BytesLeft() >= _bodyLengthValueSize) {
        const std::int32_t stated = reader.ReadInteger(_bodyLengthValueSize);
        const auto length = static_cast<std::size_t>(stated);
        // Tested before waiting for the body, so that an oversized one isn't gathered first.
        if (stated < 0 || length > MaxReceivedBodySize)
            throw std::length_error(fmt::format("The frame length {} is out of range", stated));
        // The length just read is not counted as consumed, so the next call reads it again: with a
        // width of 2, the bytes 00 03 61 62 stay whole until a third body byte comes.
        if (reader.BytesLeft() < length) break;
        packages.push_back(ReadPackage(*_netPackageFactory, reader.ReadBytes(length)));
        consumed += _bodyLengthValueSize + length;
    }
    _receiveStream.erase(0, consumed);
    return packages;
}

std::string DefaultNetPackageSerializer::Serialize(const INetPackage& package) const {
    const std::size_t size = package.SerializedSize();
    const std::size_t largest = _bodyLengthValueSize == 2 ? INT16_MAX : INT32_MAX;
    if (size > largest) throw std::length_error(fmt::format("A body of {} bytes is too long for its frame", size));

    NetWriter writer(_bodyLengthValueSize + size);
    writer.WriteInteger(static_cast<std::uint32_t>(size), _bodyLengthValueSize);
    package.Serialize(writer);
    return writer.Finish();
}

std::vector<NetPackageRef> LineNetPackageSerializer::Deserialize(std::string_view data) {
    std::vector<NetPackageRef> packages;
    for (auto end = data.find('\n'); end != data.npos; end = data.find('\n')) {
        Append(data.substr(0, end));
        // The exchanged string lives until the end of this statement, long enough for the reader
        // that views it. With "ab" kept from before, the input "c", line feed, "d" gives the body
        // "abc" and leaves "d".
        packages.push_back(ReadPackage(*_netPackageFactory, std::exchange(_receiveStream, {})));
        data.remove_prefix(end + 1);
    }
    Append(data);
    return packages;
}

void LineNetPackageSerializer::Append(std::string_view piece) {
    if (_receiveStream.size() + piece.size() > MaxReceivedBodySize) throw std::length_error("The line is too long");
    _receiveStream += piece;
}

std::string LineNetPackageSerializer::Serialize(const INetPackage& package) const {
    NetWriter writer(package.SerializedSize() + 1);
    package.Serialize(writer);
    writer.WriteBytes("\n");
    return writer.Finish();
}

// Checking the width here makes a wrong one fail at setup instead of at the first connection.
DefaultNetPackageSerializerFactory::DefaultNetPackageSerializerFactory(PackageFactoryRef netPackageFactory,
                                                                       int bodyLengthValueSize)
    : _netPackageFactory(std::move(netPackageFactory)), _bodyLengthValueSize(CheckedWidth(bodyLengthValueSize)) {}

std::unique_ptr<INetPackageSerializer> DefaultNetPackageSerializerFactory::CreateNetPackageSerializer() const {
    return std::make_unique<DefaultNetPackageSerializer>(_netPackageFactory, _bodyLengthValueSize);
}

std::unique_ptr<INetPackageSerializer> LineNetPackageSerializerFactory::CreateNetPackageSerializer() const {
    return std::make_unique<LineNetPackageSerializer>(_netPackageFactory);
}

}  // namespace Narvo::Core
