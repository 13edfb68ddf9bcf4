#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace Narvo {

// The game's HTTP client. Nothing is thrown: a failure, an error status included, is logged and gives false and the
// empty text. Time-outs are seconds.
class HttpService : public NarvoSingleton<HttpService> {
public:
    using HttpResponseCallback = std::function<void(bool result, const std::string& response)>;
    using Headers = std::vector<std::string>;  // whole lines: "Name: value"

    static constexpr int DefaultTimeout = 2;

    // These block the calling thread.
    bool Get(const std::string& url, std::string& response, int timeout = DefaultTimeout);
    bool Get(const std::string& url, const Headers& headers, std::string& response, int timeout = DefaultTimeout);
    bool Post(const std::string& url, const std::string& data, std::string& response, int timeout = DefaultTimeout);
    bool Post(const std::string& url, const std::string& contentType, const std::string& data, std::string& response,
              int timeout = DefaultTimeout);
    bool Post(const std::string& url, const Headers& headers, const std::string& data, std::string& response,
              int timeout = DefaultTimeout);
    bool Post(const std::string& url, const std::optional<std::string>& contentType, const Headers& headers,
              const std::string& data, std::string& response, int timeout = DefaultTimeout);

    // These call back exactly once, on the main thread; before they return, when the request can't even be started.
    void AsyncGet(const std::string& url, HttpResponseCallback callback, int timeout = DefaultTimeout);
    void AsyncGet(const std::string& url, const Headers& headers, HttpResponseCallback callback,
                  int timeout = DefaultTimeout);
    void AsyncPost(const std::string& url, const std::string& data, HttpResponseCallback callback,
                   int timeout = DefaultTimeout);
    void AsyncPost(const std::string& url, const std::string& contentType, const std::string& data,
                   HttpResponseCallback callback, int timeout = DefaultTimeout);
    void AsyncPost(const std::string& url, const Headers& headers, const std::string& data,
                   HttpResponseCallback callback, int timeout = DefaultTimeout);
    void AsyncPost(const std::string& url, const std::optional<std::string>& contentType, const Headers& headers,
                   const std::string& data, HttpResponseCallback callback, int timeout = DefaultTimeout);
};

}  // namespace Narvo
