#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/client/socket/MessageCenters.h"

namespace google::protobuf {
class MessageLite;
}

namespace Narvo {

namespace Core {
class TcpSocketConnection;
}

// Calls and notifications over one TCP connection, for the main thread. Messages are protocol buffers in a MessagePack
// envelope. Replies need a SocketResponseCenter in the scene, and notifications a ServerNotificationCenter.
class SocketService : public NarvoSingleton<SocketService> {
public:
    using Message = google::protobuf::MessageLite;

    // On the game's event bus.
    struct Event {
        static constexpr const char* Disconnected = "Disconnected";
        static constexpr const char* SendingLimit = "SendingLimit";
    };

    static constexpr std::size_t MaxBodySize = 32767;
    static constexpr std::int64_t MinSendIntervalMs = 100;  // for each method

    // Waits for the connection, and throws when it can't be made.
    bool Open(const std::string& ip, int port);
    // What has not been sent is dropped.
    void Close();

    // All four give false when nothing is sent: too soon after the last of that method, too long, or not connected.
    template <class T>
    bool Call(const std::string& methodName, const Message& message, engine::Listener<const T&> callback) {
        const std::uint32_t sessionId = ++_sessionGenerator;
        if (!Send(sessionId, methodName, message)) return false;
        SocketResponseCenter::Instance().Register<T>(sessionId, std::move(callback));
        return true;
    }
    bool Send(const std::string& methodName, const Message& message) { return Send(NoSession, methodName, message); }
    bool Send(std::uint32_t sessionId, const std::string& methodName, const Message& message);
    bool Send(std::string bytes);

private:
    static constexpr std::uint32_t NoSession = 0;

    void WhenDestroyed() override { Close(); }
    bool PassSendingLimit(const std::string& methodName);
    void OnBody(const std::string& body);
    void OnDisconnected();

    std::shared_ptr<Core::TcpSocketConnection> _connection;
    std::uint32_t _sessionGenerator = 0;
    std::map<std::string, std::int64_t> _sendingLimit;
};

}  // namespace Narvo
