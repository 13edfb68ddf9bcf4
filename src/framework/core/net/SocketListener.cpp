/*
 * Accepts TCP connections one after another and posts each to the owner's callback. Listen starts
 * the first accept, and OnAccepted starts the next once it has posted the socket. The work runs
 * under the lock in _guard, which the pending callbacks share and which so outlives the listener.
 * Listen and the destructor call Close while holding that lock, so it must let the same thread
 * take it again.
 */
#include "framework/core/net/SocketListener.h"

#include <utility>

#include <fmt/format.h>

namespace Narvo::Core {

// Wraps work so that it runs under the lock, and not at all once the listener is gone.
template <class Work>
auto TcpSocketListener::WhileAlive(Work work) {
    return [guard = _guard, work = std::move(work)](auto... arguments) {
        const std::scoped_lock hold(guard->Lock);
        if (guard->Alive) work(std::move(arguments)...);
    };
}

TcpSocketListener::~TcpSocketListener() {
    const std::scoped_lock hold(_guard->Lock);
    TcpSocketListener::Close();
    // Wrapped work that has not yet run finds this false and never touches the destroyed listener.
    _guard->Alive = false;
}

bool TcpSocketListener::Listen(const std::string& listenIp, int port, int backlog) {
    const std::scoped_lock hold(_guard->Lock);
    if (_socket) {
        Log::Warning("Socket Has Listen, Now Close It");
        Close();
    }
    try {
        auto socket = engine::TcpAcceptor::Create();
        if (!socket) {
            Log::Error("Create Socket Failed!");
            return false;
        }
        _port = socket->Listen(listenIp, port, backlog);
        // Set only once listening has worked, so a failure leaves the listener closed.
        _socket = std::move(socket);
        Log::Info(fmt::format("Listen {}:{} Succ", listenIp, _port));
        AcceptNext();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

void TcpSocketListener::Close() {
    const std::scoped_lock hold(_guard->Lock);
    if (!_socket) return;
    Log::Info("Close Accept");
    std::exchange(_socket, nullptr)->Close();
}

void TcpSocketListener::AcceptNext() {
    _socket->Accept(WhileAlive([this, acceptor = _socket](auto socket, std::error_code error) {
        // A late completion from an acceptor that has been closed or replaced is ignored.
        if (acceptor == _socket) OnAccepted(std::move(socket), error);
    }));
}

void TcpSocketListener::OnAccepted(std::shared_ptr<engine::TcpSocket> socket, std::error_code error) {
    // Kept for the comparison below, as an empty context runs the callback inside Post, where it
    // may close or replace _socket.
    const auto acceptor = _socket;
    try {
        if (error) throw std::system_error(error, "accept");
        _syncContext.Post(WhileAlive([this, socket] {
            if (OnAcceptCallback) OnAcceptCallback(socket);
        }));
        if (acceptor == _socket) AcceptNext();  // unless the callback has closed it
    } catch (const std::exception& failure) {
        _syncContext.Post(WhileAlive([this, text = CaughtErrorText("Accept", failure)] {
            if (OnErrorCallback) OnErrorCallback(CaughtErrorId, text);
        }));
    }
}

}  // namespace Narvo::Core
