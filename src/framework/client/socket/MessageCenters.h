#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Signal.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Takes the bytes of a protocol-buffers message.
using PayloadCallback = std::function<void(const std::string& payload)>;

// Throws when the payload is no such message.
template <class Message>
PayloadCallback DecodingFor(engine::Listener<const Message&> callback) {
    return [callback = std::move(callback)](const std::string& payload) {
        Message message;
        if (!message.ParseFromString(payload)) throw std::runtime_error("The payload is no " + message.GetTypeName());
        callback(message);
    };
}

// Hands each reply from the server to the callback of its call. A callback stays for further replies.
class SocketResponseCenter : public NarvoSingleton<SocketResponseCenter> {
public:
    template <class T>
    void Register(std::uint32_t sessionId, engine::Listener<const T&> callback) {
        _callbackInfos[sessionId] = DecodingFor<T>(std::move(callback));
    }
    void OnResponse(std::uint32_t sessionId, const std::string& payload);

private:
    std::map<std::uint32_t, PayloadCallback> _callbackInfos;
};

// Marks a method as the handler of a notification. A class lists its own as
// `static constexpr auto Notifications = std::tuple{ServerNotification{"Chat", &Lobby::OnChat}, ...}`.
template <class Handler, class Message>
struct ServerNotification {
    std::string_view NotifyProc;
    void (Handler::*MethodInfo)(const Message&);
};

template <class Handler, class Message>
ServerNotification(const char*, void (Handler::*)(const Message&)) -> ServerNotification<Handler, Message>;

// Hands what the server sends unasked to the latest method registered under its name.
class ServerNotificationCenter : public NarvoSingleton<ServerNotificationCenter> {
public:
    // A handler that is not an engine::Object must outlive the centre.
    template <class Handler>
    void Register(Handler& handler) {
        std::apply([&](const auto&... marker) { (Add(handler, marker), ...); }, Handler::Notifications);
    }
    void OnServerNotify(const std::string& proc, const std::string& payload);

private:
    template <class Handler, class Base, class Message>
    void Add(Handler& handler, const ServerNotification<Base, Message>& marker) {
        _notificationMethods[std::string(marker.NotifyProc)] = DecodingFor<Message>({&handler, marker.MethodInfo});
    }

    std::map<std::string, PayloadCallback> _notificationMethods;
};

}  // namespace Narvo
