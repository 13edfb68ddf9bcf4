#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/net/NetPackage.h"

namespace Narvo::Core {

// The longest body that is taken from a peer.
inline constexpr std::size_t MaxReceivedBodySize = 16 << 20;

// Frames the packages of one connection.
class INetPackageSerializer {
public:
    virtual ~INetPackageSerializer() = default;

    // The packages that these bytes complete; an unfinished one is kept for the next call. Throws for a length that is
    // negative, too large or at odds with the body, after which the stream is of no more use.
    virtual std::vector<NetPackageRef> Deserialize(std::string_view data) = 0;
    // Keeps no state, so any thread may call it.
    virtual std::string Serialize(const INetPackage& package) const = 0;
};

// Makes a serializer for each connection.
class INetPackageSerializerFactory {
public:
    virtual ~INetPackageSerializerFactory() = default;
    virtual std::unique_ptr<INetPackageSerializer> CreateNetPackageSerializer() const = 0;
};

using PackageFactoryRef = std::shared_ptr<const INetPackageFactory>;
using SerializerFactoryRef = std::shared_ptr<const INetPackageSerializerFactory>;

// Each body follows its length, a signed big-endian number of 2 or 4 bytes.
class DefaultNetPackageSerializer : public INetPackageSerializer {
public:
    DefaultNetPackageSerializer(PackageFactoryRef netPackageFactory, int bodyLengthValueSize);

    std::vector<NetPackageRef> Deserialize(std::string_view data) override;
    // Throws for a body that is too long for the length field.
    std::string Serialize(const INetPackage& package) const override;

private:
    PackageFactoryRef _netPackageFactory;
    std::size_t _bodyLengthValueSize;
    std::string _receiveStream;
};

// Each body is followed by a line feed, and so must not hold one.
class LineNetPackageSerializer : public INetPackageSerializer {
public:
    explicit LineNetPackageSerializer(PackageFactoryRef netPackageFactory)
        : _netPackageFactory(std::move(netPackageFactory)) {}

    std::vector<NetPackageRef> Deserialize(std::string_view data) override;
    std::string Serialize(const INetPackage& package) const override;

private:
    void Append(std::string_view piece);

    PackageFactoryRef _netPackageFactory;
    std::string _receiveStream;
};

class DefaultNetPackageSerializerFactory : public INetPackageSerializerFactory {
public:
    // Throws for a width other than 2 or 4.
    DefaultNetPackageSerializerFactory(PackageFactoryRef netPackageFactory, int bodyLengthValueSize);
    std::unique_ptr<INetPackageSerializer> CreateNetPackageSerializer() const override;

private:
    PackageFactoryRef _netPackageFactory;
    int _bodyLengthValueSize;
};

class LineNetPackageSerializerFactory : public INetPackageSerializerFactory {
public:
    explicit LineNetPackageSerializerFactory(PackageFactoryRef netPackageFactory)
        : _netPackageFactory(std::move(netPackageFactory)) {}
    std::unique_ptr<INetPackageSerializer> CreateNetPackageSerializer() const override;

private:
    PackageFactoryRef _netPackageFactory;
};

}  // namespace Narvo::Core
