#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Tcp.h"
#include "framework/core/net/SocketEvents.h"

namespace Narvo::Core {

// Accepts sockets at an address. Set the callbacks before Listen.
class ISocketListener {
public:
    virtual ~ISocketListener() = default;

    // A failure is logged and gives false. The port 0 takes any free one.
    virtual bool Listen(const std::string& listenIp, int port, int backlog) = 0;
    virtual void Close() = 0;
    // The port of the last successful Listen.
    virtual int Port() const = 0;

    std::function<void(std::shared_ptr<engine::TcpSocket>)> OnAcceptCallback;
    // Accepting has stopped.
    SocketErrorCallback OnErrorCallback;
};

using SocketListener = ISocketListener;

// A listener over TCP. No event is raised after its destruction, which waits for one that is running.
class TcpSocketListener : public SocketListener {
public:
    explicit TcpSocketListener(SyncContext syncContext) : _syncContext(std::move(syncContext)) {}
    ~TcpSocketListener() override;

    bool Listen(const std::string& listenIp, int port, int backlog) override;
    void Close() override;
    int Port() const override { return _port; }

private:
    // Shared with the work under way, which may outlive the listener.
    struct Guard {
        std::recursive_mutex Lock;
        bool Alive = true;
    };

    template <class Work>
    auto WhileAlive(Work work);
    void AcceptNext();
    void OnAccepted(std::shared_ptr<engine::TcpSocket> socket, std::error_code error);

    const std::shared_ptr<Guard> _guard = std::make_shared<Guard>();
    std::shared_ptr<engine::TcpAcceptor> _socket;
    SyncContext _syncContext;
    int _port = 0;
};

}  // namespace Narvo::Core
