#include "framework/client/socket/SocketService.h"

#include <optional>

#include <google/protobuf/message_lite.h>
#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "framework/client/EventManager.h"
#include "framework/core/net/SocketConnection.h"
#include "framework/core/time/TimeUtils.h"

namespace Narvo {
namespace {

constexpr int LengthFieldSize = 4;

// What the server sends: three MessagePack values in a row.
struct Envelope {
    std::uint32_t SessionId = 0;
    std::string Name;
    std::string Payload;
};

// Nothing when the values don't fill the body exactly. Throws for a value of the wrong kind.
std::optional<Envelope> ReadEnvelope(const std::string& body) {
    std::size_t offset = 0;
    const auto next = [&] {
        const msgpack::unpack_limit noCollections(0, 0);
        return msgpack::unpack(body.data(), body.size(), offset, nullptr, nullptr, noCollections);
    };
    try {
        Envelope envelope{next()->as<std::uint32_t>()};
        if (const auto name = next(); !name->is_nil()) envelope.Name = name->as<std::string>();
        envelope.Payload = next()->as<std::string>();
        if (offset == body.size()) return envelope;
    } catch (const msgpack::insufficient_bytes&) {
    }
    return std::nullopt;
}

std::string WriteEnvelope(std::uint32_t sessionId, const std::string& methodName, const std::string& payload) {
    const auto size = static_cast<std::uint32_t>(payload.size());
    msgpack::sbuffer buffer;
    msgpack::packer(buffer)
        .pack_array(3)
        .pack(sessionId)
        .pack(methodName)
        .pack_bin(size)
        .pack_bin_body(payload.data(), size);
    return {buffer.data(), buffer.size()};
}

}  // namespace

bool SocketService::Open(const std::string& ip, int port) {
    Close();
    _connection = std::make_shared<Core::TcpSocketConnection>(
        engine::TcpSocket::Connect(ip, port), std::make_unique<Core::DefaultNetPackageSerializer>(
                                                  std::make_shared<Core::RawNetPackageFactory>(), LengthFieldSize));

    // An event may still be on its way when the service has gone, or has moved on to another connection.
    const auto isCurrent = [self = engine::Handle(this), connection = _connection.get()] {
        return self && self->_connection.get() == connection;
    };
    _connection->OnReceiveCallback = [this, isCurrent](const Core::NetPackageRef& package) {
        if (isCurrent()) engine::Log::Guard([&] { OnBody(static_cast<Core::RawNetPackage&>(*package).Data); });
    };
    _connection->OnErrorCallback = [](int, const std::string& text) { engine::Log::Warning(text); };
    _connection->OnCloseCallback = [this, isCurrent] {
        if (isCurrent()) OnDisconnected();
    };
    _connection->BeginReceive(Core::SyncContext::MainThread());
    return true;
}

void SocketService::Close() {
    if (_connection) std::exchange(_connection, nullptr)->Abort();
}

bool SocketService::Send(std::uint32_t sessionId, const std::string& methodName, const Message& message) {
    return PassSendingLimit(methodName) && Send(WriteEnvelope(sessionId, methodName, message.SerializeAsString()));
}

bool SocketService::Send(std::string bytes) {
    if (bytes.size() > MaxBodySize || !_connection || !_connection->IsOpen()) return false;
    _connection->Send(Core::RawNetPackage(std::move(bytes)));
    return true;
}

bool SocketService::PassSendingLimit(const std::string& methodName) {
    const std::int64_t now = TimeUtils::NowEx();
    const auto last = _sendingLimit.find(methodName);
    if (last != _sendingLimit.end() && now < last->second + MinSendIntervalMs) {
        engine::Log::Info("{} sending limit", methodName);
        EventManager::Instance().Dispatch(Event::SendingLimit);
        return false;
    }
    _sendingLimit[methodName] = now;
    return true;
}

void SocketService::OnBody(const std::string& body) {
    const auto envelope = ReadEnvelope(body);
    if (!envelope) {
        engine::Log::Warning("The server's message does not match its length");
        OnDisconnected();
    } else if (envelope->SessionId != NoSession) {
        SocketResponseCenter::Instance().OnResponse(envelope->SessionId, envelope->Payload);
    } else {
        ServerNotificationCenter::Instance().OnServerNotify(envelope->Name, envelope->Payload);
    }
}

void SocketService::OnDisconnected() {
    Close();
    EventManager::Instance().Dispatch(Event::Disconnected);
}

}  // namespace Narvo
