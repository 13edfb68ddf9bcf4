#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Narvo::Core {

// Writes big-endian fields into a frame of a fixed size. Writing beyond it throws.
class NetWriter {
public:
    explicit NetWriter(std::size_t size) : _size(size) { _bytes.reserve(size); }

    // The low `width` bytes of the value.
    void WriteInteger(std::uint32_t value, std::size_t width = 4);
    void WriteBytes(std::string_view bytes);
    // Throws unless the frame is full.
    std::string Finish();

private:
    std::size_t _size;
    std::string _bytes;
};

// Reads big-endian fields from bytes that must outlive it. Reading beyond them throws.
class NetReader {
public:
    explicit NetReader(std::string_view bytes) : _rest(bytes) {}

    // A signed value of 2 or 4 bytes.
    std::int32_t ReadInteger(std::size_t width = 4);
    std::string_view ReadBytes(std::size_t count);
    std::size_t BytesLeft() const { return _rest.size(); }

private:
    std::string_view _rest;
};

// What sockets exchange. A package knows the layout of its body; a serializer puts the frame around it.
class INetPackage {
public:
    virtual ~INetPackage() = default;
    virtual std::size_t SerializedSize() const = 0;
    virtual void Serialize(NetWriter& writer) const = 0;
    virtual void Deserialize(NetReader& reader, std::size_t bodySize) = 0;
};

using NetPackageRef = std::shared_ptr<INetPackage>;

// A package that says which protocol and which session its data belongs to.
class NarvoNetPackage : public INetPackage {
public:
    std::int32_t ProtoId = 0;
    std::uint32_t SessionId = 0;
    std::string Data;
};

// The two ids and the length of the data, four bytes each, and then the data.
class DefaultNarvoNetPackage : public NarvoNetPackage {
public:
    std::size_t SerializedSize() const override { return HeaderSize + Data.size(); }
    void Serialize(NetWriter& writer) const override;
    void Deserialize(NetReader& reader, std::size_t bodySize) override;

private:
    static constexpr std::size_t HeaderSize = 12;
};

// A body that is nothing but its data.
class RawNetPackage : public INetPackage {
public:
    explicit RawNetPackage(std::string data = {}) : Data(std::move(data)) {}

    std::size_t SerializedSize() const override { return Data.size(); }
    void Serialize(NetWriter& writer) const override { writer.WriteBytes(Data); }
    void Deserialize(NetReader& reader, std::size_t bodySize) override { Data = reader.ReadBytes(bodySize); }

    std::string Data;
};

// Makes the empty packages that received bodies are read into.
class INetPackageFactory {
public:
    virtual ~INetPackageFactory() = default;
    virtual NetPackageRef CreateNetPackage() const = 0;
};

template <class Package>
class NetPackageFactory : public INetPackageFactory {
public:
    NetPackageRef CreateNetPackage() const override { return std::make_shared<Package>(); }
};

using DefaultNarvoNetPackageFactory = NetPackageFactory<DefaultNarvoNetPackage>;
using RawNetPackageFactory = NetPackageFactory<RawNetPackage>;

}  // namespace Narvo::Core
