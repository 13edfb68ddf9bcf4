/*
 * Opens a TCP connection as an awaitable task and passes sends and closes on to it. ConnectAsync
 * closes the present connection, then FinishConnect waits for the socket, wraps it with a fresh
 * serializer, hands over the callbacks and starts receiving. The socket's completion is posted to
 * the frame loop, so the task is completed there and not on the I/O thread.
 */
#include "framework/core/net/SocketClient.h"

namespace Narvo::Core {
namespace {

using SocketRef = std::shared_ptr<engine::TcpSocket>;

engine::Task<SocketRef> Connect(const std::string& ip, int port) {
    const engine::CompletionSource<SocketRef> source;
    // The source is moved on, so that the I/O thread never holds the last reference to the task.
    engine::TcpSocket::ConnectAsync(ip, port, [source = source](SocketRef socket, std::error_code error) mutable {
        engine::FrameLoop::Post([source = std::move(source), socket = std::move(socket), error] {
            if (error) return source.SetException(std::make_exception_ptr(std::system_error(error, "connect")));
            source.SetResult(socket);
        });
    });
    return source.GetTask();
}

}  // namespace

void SocketClient::Disconnect() {
    // _connection stays set after the close; a later Send still reaches it and is dropped there.
    if (_connection) _connection->Close();
}

void SocketClient::Send(const INetPackage& package) {
    if (_connection) _connection->Send(package);
}

engine::Task<bool> TcpSocketClient::ConnectAsync(const std::string& ip, int port) {
    if (_connection) {
        Log::Warning("Socket Has Connected, Now Disconnecct It");
        Disconnect();
    }
    // Connect runs outside the coroutine's try block, so what it throws at once reaches the
    // caller.
    return FinishConnect(Connect(ip, port));
}

engine::Task<bool> TcpSocketClient::FinishConnect(engine::Task<SocketRef> connecting) {
    try {
        const SocketRef socket = co_await connecting;
        Disconnect();  // another connect may have finished meanwhile
        _connection =
            std::make_shared<TcpSocketConnection>(socket, _netPackageSerializerFactory->CreateNetPackageSerializer());
        // The callbacks must be in place before BeginReceive, as events may come from then on.
        _connection->OnCloseCallback = OnDisconnectCallback;
        _connection->OnErrorCallback = OnErrorCallback;
        _connection->OnReceiveCallback = OnReceiveCallback;
        _connection->BeginReceive(_syncContext);
        co_return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return false;
    }
}

}  // namespace Narvo::Core
