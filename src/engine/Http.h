#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One request to an http or https address.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::string> Headers;  // Whole lines: "Name: value".
    std::optional<std::string> ContentType;
    std::string Body;
    std::chrono::milliseconds Timeout{10'000};  // Real time, for the whole exchange.
    std::size_t MaxReplySize = 64 << 20;
};

// What came of a request: a reply of any status, or the reason why there is none.
struct HttpResponse {
    std::string Error;        // Empty when a reply arrived. Never quotes the address.
    bool RequestSent = true;  // False when it failed before all of it had gone out.
    int Status = 0;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;

    bool HasReply() const { return Error.empty(); }
    // The first value of that header, whatever its letter case; empty when there is none.
    std::string Header(std::string_view name) const;
};

// The HTTP transport. Requests run on one worker thread, and their callbacks on the main thread at the start of a
// frame. Certificates are verified, and loopback addresses never go through a proxy.
namespace Http {

using Callback = std::function<void(HttpResponse)>;

// Starts a request, from any thread. Throws std::invalid_argument, and never calls back, for an address that is not
// http or https, a malformed header line or a time-out that is not positive.
void Send(HttpRequest request, Callback callback);
// The same, blocking the calling thread.
HttpResponse SendAndWait(HttpRequest request);

// Makes every frame wait for the requests under way and deliver them in the order in which they were sent,
// so that a run on the virtual clock repeats exactly.
void SetFramesWait(bool wait);
// Waits for the requests under way to finish, as a waiting frame does, and leaves their callbacks to the next frame:
// for one that times its frames as a window would see them, whose answers come in between its frames.
void AwaitResponses();
// Runs the callbacks of the finished requests. The frame loop calls it.
void DeliverResponses();
// Abandons the requests under way without waiting; their callbacks never run.
void CancelAll();
// The requests whose callbacks have not run yet.
std::size_t PendingCount();

// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace engine
