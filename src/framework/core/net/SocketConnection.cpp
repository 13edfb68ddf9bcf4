/*
 * Keeps one read and at most one write going on a TCP socket, each completion starting the next;
 * BeginReceive is to be called once. Then wraps both kinds of completion: it keeps the connection
 * alive, ignores results after a close, and sends errors and the end of the stream to End. _lock
 * guards the socket and the send queue, and a null _socket marks the connection as closed.
 * Callbacks are posted outside the lock, because an empty context runs them at once and they may
 * call Send or Close, which take it.
 */
#include "framework/core/net/SocketConnection.h"

#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace Narvo::Core {
namespace {

std::string SocketErrorText(const char* step, std::error_code error) {
    // The C library's symbolic name, such as ECONNRESET, is null for an unknown number; the
    // message then stands in.
    const char* name = strerrorname_np(error.value());
    return fmt::format("{} Got Socket Error: {}", step, name ? name : error.message());
}

}  // namespace

TcpSocketConnection::TcpSocketConnection(std::shared_ptr<engine::TcpSocket> socket,
                                         std::unique_ptr<INetPackageSerializer> netPackageSerializer)
    : SocketConnection(std::move(netPackageSerializer)), _socket(std::move(socket)) {
    RemoteIp = _socket->RemoteIp();
    RemotePort = _socket->RemotePort();
}

void TcpSocketConnection::BeginReceive(SyncContext syncContext) {
    const std::scoped_lock hold(_lock);
    _syncContext = std::move(syncContext);
    ReadNext();
}

void TcpSocketConnection::Send(const INetPackage& package) {
    std::string frame = _netPackageSerializer->Serialize(package);
    const std::scoped_lock hold(_lock);
    if (!_socket || _closeWhenSent) return;
    _sendPackageQueue.push_back(std::move(frame));
    if (!_isSending) WriteNext();
}

void TcpSocketConnection::Close() {
    const std::scoped_lock hold(_lock);
    // If a write is under way, its completion calls WriteNext, which closes the socket once the
    // queue is empty.
    _closeWhenSent = true;
    if (!_isSending) WriteNext();
}

void TcpSocketConnection::Abort() {
    const std::scoped_lock hold(_lock);
    _closedByOwner = true;
    ReleaseSocket();
}

bool TcpSocketConnection::IsOpen() const {
    const std::scoped_lock hold(_lock);
    return _socket != nullptr;
}

// What a read and a write have in common when they complete.
engine::TcpSocket::Completion TcpSocketConnection::Then(const char* name, Step step) {
    return [self = shared_from_this(), name, step](std::size_t count, std::error_code error) {
        if (!self->IsOpen()) return;
        if (error) return self->End(error.value(), SocketErrorText(name, error));
        if (count == 0) return self->End(0, {});
        try {
            std::invoke(step, *self, count);
        } catch (const std::exception& failure) {
            self->End(CaughtErrorId, CaughtErrorText(name, failure));
        }
    };
}

void TcpSocketConnection::ReadNext() {
    if (_socket) _socket->Read(_receiveBuffer, Then("Receive", &TcpSocketConnection::OnRead));
}

void TcpSocketConnection::OnRead(std::size_t count) {
    // The lock isn't held here: the next read starts only below, so no other completion uses the
    // buffer or the receive stream meanwhile.
    auto packages = _netPackageSerializer->Deserialize({_receiveBuffer.data(), count});
    if (!packages.empty()) {
        _syncContext.Post([self = shared_from_this(), packages = std::move(packages)] { self->Deliver(packages); });
    }
    const std::scoped_lock hold(_lock);
    ReadNext();
}

void TcpSocketConnection::Deliver(const std::vector<NetPackageRef>& packages) {
    for (const NetPackageRef& package : packages) {
        // Tested for each package, so that an Abort from the callback also stops the rest of the
        // batch.
        if (OnReceiveCallback && !_closedByOwner) OnReceiveCallback(package);
    }
}

void TcpSocketConnection::WriteNext() {
    // A partly written frame skips this loop and goes on from _sent: after 4 of 10 bytes, the next
    // write starts at byte 4. Empty frames are passed over, so they start no write.
    while (_sent == _sending.size() && !_sendPackageQueue.empty()) {
        _sending = std::move(_sendPackageQueue.front());
        _sendPackageQueue.pop_front();
        _sent = 0;
    }
    _isSending = _socket && _sent < _sending.size();
    if (_isSending) {
        _socket->Write(std::string_view(_sending).substr(_sent), Then("Send", &TcpSocketConnection::OnWritten));
    } else if (_closeWhenSent) {
        _closedByOwner = true;
        ReleaseSocket();
    }
}

void TcpSocketConnection::OnWritten(std::size_t count) {
    const std::scoped_lock hold(_lock);
    _sent += count;
    WriteNext();
}

// Only the first reason for the end is reported. The id 0 means that the peer has closed in good order.
void TcpSocketConnection::End(int errorId, std::string errorText) {
    std::unique_lock hold(_lock);
    if (!_socket) return;
    // _closedByOwner is not set here, so packages posted before the peer's close are still
    // delivered.
    ReleaseSocket();
    const SyncContext context = _syncContext;
    hold.unlock();

    context.Post([self = shared_from_this(), errorId, errorText = std::move(errorText)] {
        if (errorId != 0 && self->OnErrorCallback) self->OnErrorCallback(errorId, errorText);
        if (self->OnCloseCallback) self->OnCloseCallback();
    });
}

void TcpSocketConnection::ReleaseSocket() {
    if (_socket) std::exchange(_socket, nullptr)->Close();
    _sendPackageQueue.clear();
}

}  // namespace Narvo::Core
