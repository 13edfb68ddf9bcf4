#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "framework/core/Log.h"
#include "framework/core/storage/Serializer.h"

namespace Narvo::Core {

// What came of a request. Unless it succeeded, the readers give nothing, or JSON null.
class IHttpResult {
public:
    using HeaderMap = engine::OrderedMap<std::string, std::vector<std::string>>;

    virtual ~IHttpResult() = default;

    // Whether there is a reply, with a status from 200 to 299.
    virtual bool IsSuccess() const = 0;
    // 500 when there is no reply.
    virtual int StatusCode() const = 0;
    // Without the headers that describe the content.
    virtual const HeaderMap& Headers() = 0;
    virtual engine::Task<std::optional<std::string>> ReadAsStringAsync() = 0;
    virtual engine::Task<std::optional<std::string>> ReadAsBytesAsync() = 0;
    // A body that is not JSON is logged.
    virtual engine::Task<engine::Json> ReadAsJsonAsync() = 0;
    virtual engine::Task<std::shared_ptr<std::istream>> ReadAsStreamAsync() = 0;
    // Frees the body early.
    virtual void Dispose() = 0;

    // Reads JSON where no serializer is given. A body that doesn't decode is logged.
    template <class T>
    engine::Task<std::optional<T>> ReadAsObjectAsync(std::shared_ptr<ISerializer> serializer = nullptr) {
        const auto bytes = co_await ReadAsBytesAsync();
        if (!serializer) serializer = std::make_shared<JsonSerializer>();
        try {
            if (bytes) co_return serializer->Deserialize<T>(*bytes);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        co_return std::nullopt;
    }
};

// A result over the transport's buffered reply, or over none.
class HttpResult : public IHttpResult {
public:
    explicit HttpResult(std::optional<engine::HttpResponse> httpResponse) : _httpResponse(std::move(httpResponse)) {}

    bool IsSuccess() const override;
    int StatusCode() const override;
    const HeaderMap& Headers() override;
    engine::Task<std::optional<std::string>> ReadAsStringAsync() override;
    engine::Task<std::optional<std::string>> ReadAsBytesAsync() override;
    engine::Task<engine::Json> ReadAsJsonAsync() override;
    engine::Task<std::shared_ptr<std::istream>> ReadAsStreamAsync() override;
    void Dispose() override;

private:
    std::optional<engine::HttpResponse> _httpResponse;
    std::optional<HeaderMap> _headers;
};

}  // namespace Narvo::Core
