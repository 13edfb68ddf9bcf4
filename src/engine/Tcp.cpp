/*
 * Implements the sockets and acceptors with Asio. An operation starts on the caller's thread under
 * the object's mutex, and its completion runs on the one thread that IoThread starts when the
 * first socket or acceptor asks for the context. A pending connect or accept owns its socket
 * through the handler, whereas a pending read or write holds only the callback.
 */
#include "engine/Tcp.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/Log.h"

namespace engine {
namespace {

using asio::ip::tcp;

// Runs the completions from the first use of a socket until the program ends.
class IoThread {
public:
    static asio::io_context& Context() {
        // Never destroyed: a socket in another static may close after the thread has ended.
        static auto& context = *new asio::io_context;
        // Initialised once, even when several threads arrive together. Its destructor ends the
        // thread at program exit.
        static const IoThread thread(context);
        return context;
    }

private:
    explicit IoThread(asio::io_context& context) : _context(context), _thread([this] { Run(); }) {}
    ~IoThread() {
        // The work guard keeps run() from returning by itself, so without this the join would wait
        // forever.
        _context.stop();
        _thread.join();
    }

    void Run() {
        // Without the guard run() would return as soon as nothing is pending and leave the context
        // stopped, which ends the loop and with it all later completions.
        const auto keepRunning = asio::make_work_guard(_context);
        while (!_context.stopped()) Log::Guard([this] { _context.run(); });
    }

    // Declared before the thread, which uses it from the start.
    asio::io_context& _context;
    std::thread _thread;
};

tcp::endpoint EndpointOf(const std::string& ip, int port) {
    // Checked before the cast, which would wrap 65536 round to 0.
    if (!std::in_range<asio::ip::port_type>(port)) throw std::invalid_argument("The port is out of range");
    return {asio::ip::make_address_v4(ip), static_cast<asio::ip::port_type>(port)};
}

class AsioSocket final : public TcpSocket {
public:
    std::string RemoteIp() const override { return Peer.address().to_string(); }
    int RemotePort() const override { return Peer.port(); }

    void Read(std::span<char> into, Completion done) override {
        const std::scoped_lock hold(Lock);
        Socket.async_read_some(asio::buffer(into.data(), into.size()), Completing(std::move(done)));
    }

    void Write(std::string_view bytes, Completion done) override {
        const std::scoped_lock hold(Lock);
        Socket.async_write_some(asio::buffer(bytes.data(), bytes.size()), Completing(std::move(done)));
    }

    void Close() override {
        const std::scoped_lock hold(Lock);
        std::error_code ignored;
        Socket.close(ignored);
    }

    // An Asio socket must not be used by two threads at once. Asio never runs a handler inside the
    // call that starts the operation, so `done` may start the next one without a deadlock.
    std::mutex Lock;
    tcp::socket Socket{IoThread::Context()};
    // Noted when the connection is made: the system forgets it as soon as the peer vanishes.
    tcp::endpoint Peer;

private:
    static std::function<void(std::error_code, std::size_t)> Completing(Completion done) {
        return [done = std::move(done)](std::error_code error, std::size_t count) {
            // Asio reports the peer's orderly close as an error; here it becomes a count of 0
            // without one.
            done(count, error == asio::error::eof ? std::error_code() : error);
        };
    }
};

// The handler's reference keeps the socket alive while the connection is being made.
auto Arriving(std::shared_ptr<AsioSocket> socket, TcpSocket::Arrival done) {
    return [socket = std::move(socket), done = std::move(done)](std::error_code error) {
        done(error ? nullptr : socket, error);
    };
}

class AsioAcceptor final : public TcpAcceptor {
public:
    // Reports failure instead of throwing, so that Create can return null.
    bool Open() {
        std::error_code error;
        _acceptor.open(tcp::v4(), error);
        return !error;
    }

    int Listen(const std::string& ip, int port, int backlog) override {
        const std::scoped_lock hold(_lock);
        // Has to come before bind to take effect. It allows a port to be bound again while old
        // connections on it are still winding down.
        _acceptor.set_option(tcp::acceptor::reuse_address(true));
        _acceptor.bind(EndpointOf(ip, port));
        _acceptor.listen(backlog);
        return _acceptor.local_endpoint().port();
    }

    void Accept(TcpSocket::Arrival done) override {
        const auto socket = std::make_shared<AsioSocket>();
        const std::scoped_lock hold(_lock);
        _acceptor.async_accept(socket->Socket, socket->Peer, Arriving(socket, std::move(done)));
    }

    void Close() override {
        const std::scoped_lock hold(_lock);
        std::error_code ignored;
        _acceptor.close(ignored);
    }

private:
    std::mutex _lock;
    tcp::acceptor _acceptor{IoThread::Context()};
};

}  // namespace

std::shared_ptr<TcpSocket> TcpSocket::Connect(const std::string& ip, int port) {
    const auto socket = std::make_shared<AsioSocket>();
    socket->Peer = EndpointOf(ip, port);
    socket->Socket.connect(socket->Peer);
    return socket;
}

void TcpSocket::ConnectAsync(const std::string& ip, int port, Arrival done) {
    const auto socket = std::make_shared<AsioSocket>();
    socket->Peer = EndpointOf(ip, port);
    // The connection may complete, and `done` start a read on the I/O thread, before async_connect
    // has returned here. The lock makes that read wait.
    const std::scoped_lock hold(socket->Lock);
    socket->Socket.async_connect(socket->Peer, Arriving(socket, std::move(done)));
}

std::shared_ptr<TcpAcceptor> TcpAcceptor::Create() {
    const auto acceptor = std::make_shared<AsioAcceptor>();
    return acceptor->Open() ? acceptor : nullptr;
}

}  // namespace engine
