#include "framework/core/net/SocketServer.h"

namespace Narvo::Core {

TcpSocketServer::TcpSocketServer(SerializerFactoryRef netPackageSerializerFactory, SyncContext syncContext)
    : SocketServer(std::move(netPackageSerializerFactory)),
      _listener(std::make_unique<TcpSocketListener>(std::move(syncContext))) {
    _listener->OnAcceptCallback = [this](std::shared_ptr<engine::TcpSocket> socket) {
        OnAcceptNewConnectionCallback(std::make_shared<TcpSocketConnection>(
            std::move(socket), _netPackageSerializerFactory->CreateNetPackageSerializer()));
    };
    _listener->OnErrorCallback = [this](int errorId, const std::string& text) {
        if (OnErrorCallback) OnErrorCallback(errorId, text);
    };
}

bool TcpSocketServer::Start(const std::string& listenIp, int port, int backlog) {
    return _listener->Listen(listenIp, port, backlog);
}

}  // namespace Narvo::Core
