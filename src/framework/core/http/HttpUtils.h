#pragma once

#include <memory>
#include <string>

#include "framework/core/http/HttpClient.h"
#include "framework/core/http/HttpResult.h"

namespace Narvo::Core {

// Requests without holding a client, and JSON calls on top of them. The `sign` arguments have no effect.
class HttpUtils {
public:
    using ApiArgs = engine::OrderedMap<std::string, engine::Json>;

    static inline std::shared_ptr<IHttpClientFactory> HttpClientFactory = std::make_shared<Core::HttpClientFactory>();

    static std::shared_ptr<IHttpClient> CreateHttpClient();

    static HttpResultTask GetAsync(std::string url, QueryArgs args = {}, int timeout = DefaultHttpTimeout);
    static HttpResultTask PostDataAsync(std::string url, std::string data, int timeout = DefaultHttpTimeout);
    static HttpResultTask PostDataAsync(std::string url, std::string data, std::string contentType,
                                        int timeout = DefaultHttpTimeout);
    static HttpResultTask Request(engine::HttpRequest request, int timeout = DefaultHttpTimeout);

    // Posts the arguments as JSON. Gives JSON null for a failed request and for a reply that is not JSON.
    static engine::Task<engine::Json> RequestApiAsync(std::string url, engine::Json args, bool sign = false,
                                                      int timeout = DefaultHttpTimeout);
    static engine::Task<engine::Json> RequestApiAsync(std::string url, const ApiArgs& args, bool sign = false,
                                                      int timeout = DefaultHttpTimeout);

    // Here the task fails for a failed request and for a reply that doesn't read as a T.
    template <class T>
    static engine::Task<T> RequestApiAsync(std::string url, engine::Json args, bool /*sign*/ = false,
                                           int timeout = DefaultHttpTimeout) {
        co_return JsonMapping::FromJson<T>(co_await RequireReply(std::move(url), std::move(args), timeout));
    }
    template <class T>
    static engine::Task<T> RequestApiAsync(std::string url, const ApiArgs& args, bool sign = false,
                                           int timeout = DefaultHttpTimeout) {
        return RequestApiAsync<T>(std::move(url), JsonMapping::ToJson(args), sign, timeout);
    }

    static engine::Task<> SendChatWebhookMsg(std::string url, std::string msg);

private:
    static engine::Task<engine::Json> RequireReply(std::string url, engine::Json args, int timeout);
};

}  // namespace Narvo::Core
