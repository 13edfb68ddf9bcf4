#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Task.h"
#include "framework/core/net/SocketConnection.h"

namespace Narvo::Core {

// The calling end of a connection, for the main thread. A connection keeps the callbacks that were set when it was
// made.
class ISocketClient : public engine::Object {
public:
    // A malformed address throws; a failed connect is logged and gives false.
    virtual engine::Task<bool> ConnectAsync(const std::string& ip, int port) = 0;
    virtual void Disconnect() = 0;
    // Does nothing without a connection.
    virtual void Send(const INetPackage& package) = 0;

    std::function<void()> OnDisconnectCallback;
    ISocketConnection::ReceiveCallback OnReceiveCallback;
    SocketErrorCallback OnErrorCallback;
};

// A client that owns one connection at a time, and closes it when it is destroyed.
class SocketClient : public ISocketClient {
public:
    ~SocketClient() override { SocketClient::Disconnect(); }

    void Disconnect() override;
    void Send(const INetPackage& package) override;

protected:
    explicit SocketClient(SerializerFactoryRef factory) : _netPackageSerializerFactory(std::move(factory)) {}

    std::shared_ptr<ISocketConnection> _connection;
    SerializerFactoryRef _netPackageSerializerFactory;
};

// A client over TCP.
class TcpSocketClient : public SocketClient {
public:
    TcpSocketClient(SerializerFactoryRef netPackageSerializerFactory, SyncContext syncContext)
        : SocketClient(std::move(netPackageSerializerFactory)), _syncContext(std::move(syncContext)) {}

    engine::Task<bool> ConnectAsync(const std::string& ip, int port) override;

private:
    engine::Task<bool> FinishConnect(engine::Task<std::shared_ptr<engine::TcpSocket>> connecting);

    SyncContext _syncContext;
};

}  // namespace Narvo::Core
