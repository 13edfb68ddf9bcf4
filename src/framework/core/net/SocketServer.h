#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/net/SocketConnection.h"
#include "framework/core/net/SocketListener.h"

namespace Narvo::Core {

// Hands each new connection to its owner, who sets its callbacks and calls BeginReceive.
class ISocketServer {
public:
    virtual ~ISocketServer() = default;

    virtual bool Start(const std::string& listenIp, int port, int backlog) = 0;
    // The connections made so far stay open.
    virtual void Stop() = 0;

    // Must be set before Start.
    std::function<void(std::shared_ptr<ISocketConnection>)> OnAcceptNewConnectionCallback;
    SocketErrorCallback OnErrorCallback;
};

// A server that gives each connection a serializer of its own.
class SocketServer : public ISocketServer {
protected:
    explicit SocketServer(SerializerFactoryRef factory) : _netPackageSerializerFactory(std::move(factory)) {}

    SerializerFactoryRef _netPackageSerializerFactory;
};

// A server over TCP.
class TcpSocketServer : public SocketServer {
public:
    TcpSocketServer(SerializerFactoryRef netPackageSerializerFactory, SyncContext syncContext);

    bool Start(const std::string& listenIp, int port, int backlog) override;
    void Stop() override { _listener->Close(); }
    int Port() const { return _listener->Port(); }

private:
    const std::unique_ptr<ISocketListener> _listener;
};

}  // namespace Narvo::Core
