#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

// TCP over IPv4. Any thread may start an operation; every completion runs on the one I/O thread, also for a socket that
// has been closed meanwhile. Addresses are numeric, and a malformed address or port throws.
namespace engine {

// One end of a connection. It closes when the last reference goes.
class TcpSocket {
public:
    // A count of 0 without an error means that the peer has closed.
    using Completion = std::function<void(std::size_t count, std::error_code error)>;
    // The socket is null when there is an error.
    using Arrival = std::function<void(std::shared_ptr<TcpSocket> socket, std::error_code error)>;

    // Blocks, and throws when the connection can't be made.
    static std::shared_ptr<TcpSocket> Connect(const std::string& ip, int port);
    static void ConnectAsync(const std::string& ip, int port, Arrival done);

    virtual ~TcpSocket() = default;

    virtual std::string RemoteIp() const = 0;
    virtual int RemotePort() const = 0;

    // Either may move fewer bytes than asked. The bytes must stay where they are until `done`.
    virtual void Read(std::span<char> into, Completion done) = 0;
    virtual void Write(std::string_view bytes, Completion done) = 0;
    virtual void Close() = 0;
};

// A socket that waits for connections.
class TcpAcceptor {
public:
    // Null when the system has no socket to give.
    static std::shared_ptr<TcpAcceptor> Create();

    virtual ~TcpAcceptor() = default;

    // Returns the port, which the system chooses when asked for 0. Throws when the address can't be had.
    virtual int Listen(const std::string& ip, int port, int backlog) = 0;
    virtual void Accept(TcpSocket::Arrival done) = 0;
    virtual void Close() = 0;
};

}  // namespace engine
