#pragma once

#include <memory>
#include <string>

#include "engine/Http.h"
#include "engine/OrderedMap.h"
#include "engine/Task.h"

namespace Narvo::Core {

class IHttpResult;

using HttpResultTask = engine::Task<std::shared_ptr<IHttpResult>>;
using QueryArgs = engine::OrderedMap<std::string, std::string>;

inline constexpr int DefaultHttpTimeout = 10;  // seconds

// "a=1&b=2", with keys and values percent-encoded.
std::string BuildQuery(const QueryArgs& args);

// Sends requests whose tasks never fail: a failure is logged and gives a result without a reply.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual HttpResultTask GetAsync(std::string url, const QueryArgs& args = {}, int timeout = DefaultHttpTimeout) = 0;
    virtual HttpResultTask PostDataAsync(std::string url, std::string data, int timeout = DefaultHttpTimeout) = 0;
    virtual HttpResultTask PostDataAsync(std::string url, std::string data, std::string contentType,
                                         int timeout = DefaultHttpTimeout) = 0;
    virtual HttpResultTask Request(engine::HttpRequest request, int timeout = DefaultHttpTimeout) = 0;
};

// The client over the engine's transport. Its requests outlive it.
class HttpClient : public IHttpClient {
public:
    HttpResultTask GetAsync(std::string url, const QueryArgs& args = {}, int timeout = DefaultHttpTimeout) override;
    HttpResultTask PostDataAsync(std::string url, std::string data, int timeout = DefaultHttpTimeout) override;
    HttpResultTask PostDataAsync(std::string url, std::string data, std::string contentType,
                                 int timeout = DefaultHttpTimeout) override;
    HttpResultTask Request(engine::HttpRequest request, int timeout = DefaultHttpTimeout) override;
};

// Gives each request its client.
class IHttpClientFactory {
public:
    virtual ~IHttpClientFactory() = default;
    virtual std::shared_ptr<IHttpClient> CreateHttpClient() = 0;
};

// Makes a new client every time.
class HttpClientFactory : public IHttpClientFactory {
public:
    std::shared_ptr<IHttpClient> CreateHttpClient() override { return std::make_shared<HttpClient>(); }
};

}  // namespace Narvo::Core
