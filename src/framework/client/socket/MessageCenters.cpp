#include "framework/client/socket/MessageCenters.h"

namespace Narvo {

// Both call a copy, since a callback may register another in its own place.

void SocketResponseCenter::OnResponse(std::uint32_t sessionId, const std::string& payload) {
    const auto found = _callbackInfos.find(sessionId);
    if (found == _callbackInfos.end()) return engine::Log::Error("Session Id: {} Timeout", sessionId);
    const PayloadCallback callback = found->second;
    callback(payload);
}

void ServerNotificationCenter::OnServerNotify(const std::string& proc, const std::string& payload) {
    const auto found = _notificationMethods.find(proc);
    if (found == _notificationMethods.end()) return engine::Log::Error("Invalid Proc: " + proc);
    const PayloadCallback method = found->second;
    method(payload);
}

}  // namespace Narvo
