#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/FrameLoop.h"
#include "framework/core/Log.h"

namespace Narvo::Core {

// Carries the events of a socket to the thread of its owner. An empty one runs them at once, on the I/O thread.
class SyncContext {
public:
    using Work = std::function<void()>;

    SyncContext() = default;
    explicit SyncContext(std::function<void(Work)> post) : _post(std::move(post)) {}
    static SyncContext MainThread() { return SyncContext(&engine::FrameLoop::Post); }

    void Post(Work work) const { _post ? _post(std::move(work)) : work(); }

private:
    std::function<void(Work)> _post;
};

// The id is the system's error number, or CaughtErrorId.
using SocketErrorCallback = std::function<void(int errorId, const std::string& text)>;

inline constexpr int CaughtErrorId = -1;

// `step` is "Receive", "Send" or "Accept".
inline std::string CaughtErrorText(const std::string& step, const std::exception& error) {
    return step + " Catch Exception: " + error.what() + "\n" + TraceOf(error);
}

}  // namespace Narvo::Core
