#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Tcp.h"
#include "framework/core/net/NetPackageSerializer.h"
#include "framework/core/net/SocketEvents.h"

namespace Narvo::Core {

// An exchange of packages with one peer. Set the callbacks before BeginReceive, or later on the context's thread.
class ISocketConnection {
public:
    using ReceiveCallback = std::function<void(NetPackageRef)>;

    virtual ~ISocketConnection() = default;

    virtual void BeginReceive(SyncContext syncContext) = 0;
    // From any thread. Packages leave in the order of the calls; one that can't be framed throws.
    virtual void Send(const INetPackage& package) = 0;
    // Closes once all that was sent before has left. Raises no close event.
    virtual void Close() = 0;

    std::string RemoteIp;
    int RemotePort = 0;
    ReceiveCallback OnReceiveCallback;
    // The peer has closed, or there has been an error.
    std::function<void()> OnCloseCallback;
    SocketErrorCallback OnErrorCallback;
};

// A connection with a serializer of its own.
class SocketConnection : public ISocketConnection {
protected:
    explicit SocketConnection(std::unique_ptr<INetPackageSerializer> serializer)
        : _netPackageSerializer(std::move(serializer)) {}

    std::unique_ptr<INetPackageSerializer> _netPackageSerializer;
};

// A connection over TCP. It must be held by a shared_ptr; once it is receiving, it lives until it is closed.
class TcpSocketConnection : public SocketConnection, public std::enable_shared_from_this<TcpSocketConnection> {
public:
    static constexpr std::size_t ReceiveBufferSize = 10240;

    TcpSocketConnection(std::shared_ptr<engine::TcpSocket> socket,
                        std::unique_ptr<INetPackageSerializer> netPackageSerializer);

    void BeginReceive(SyncContext syncContext) override;
    void Send(const INetPackage& package) override;
    void Close() override;
    // Closes at once, and drops what has not been sent.
    void Abort();

    bool IsOpen() const;

private:
    using Step = void (TcpSocketConnection::*)(std::size_t count);

    engine::TcpSocket::Completion Then(const char* name, Step step);
    void OnRead(std::size_t count);
    void OnWritten(std::size_t count);
    void Deliver(const std::vector<NetPackageRef>& packages);
    void End(int errorId, std::string errorText);

    // These need the lock.
    void ReadNext();
    void WriteNext();
    void ReleaseSocket();

    mutable std::mutex _lock;
    std::shared_ptr<engine::TcpSocket> _socket;  // null once closed
    SyncContext _syncContext;
    std::array<char, ReceiveBufferSize> _receiveBuffer{};
    std::deque<std::string> _sendPackageQueue;
    std::string _sending;  // outlives a close, since the system may still be reading it
    std::size_t _sent = 0;
    bool _isSending = false;
    bool _closeWhenSent = false;
    std::atomic<bool> _closedByOwner = false;
};

}  // namespace Narvo::Core
