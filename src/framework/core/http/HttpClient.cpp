#include "framework/core/http/HttpClient.h"

#include <stdexcept>

#include "engine/Strings.h"
#include "framework/core/http/HttpResult.h"

namespace Narvo::Core {
namespace {

void CheckMediaType(const std::string& contentType) {
    const auto parts = engine::Strings::Split(contentType, '/');
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty() ||
        contentType.find_first_of(" ;,") != std::string::npos) {
        throw std::invalid_argument("'" + contentType + "' is not a bare media type");
    }
}

HttpResultTask Send(engine::HttpRequest request, bool needsBareMediaType) {
    try {
        if (needsBareMediaType) CheckMediaType(request.ContentType.value());
        const engine::CompletionSource<engine::HttpResponse> arrival;
        engine::Http::Send(std::move(request), [arrival](auto response) { arrival.SetResult(std::move(response)); });
        engine::HttpResponse response = co_await arrival.GetTask();
        if (!response.HasReply()) throw std::runtime_error(response.Error);
        co_return std::make_shared<HttpResult>(std::move(response));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return std::make_shared<HttpResult>(std::nullopt);
}

}  // namespace

std::string BuildQuery(const QueryArgs& args) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : args)
        pairs.push_back(engine::Http::Escape(key) + "=" + engine::Http::Escape(value));
    return engine::Strings::Join(pairs, "&");
}

HttpResultTask HttpClient::GetAsync(std::string url, const QueryArgs& args, int timeout) {
    if (!args.empty()) url += "?" + BuildQuery(args);
    return Request({.Url = std::move(url)}, timeout);
}

HttpResultTask HttpClient::PostDataAsync(std::string url, std::string data, int timeout) {
    return Request({.Method = "POST", .Url = std::move(url), .Body = std::move(data)}, timeout);
}

HttpResultTask HttpClient::PostDataAsync(std::string url, std::string data, std::string contentType, int timeout) {
    return Send({.Method = "POST",
                 .Url = std::move(url),
                 .ContentType = std::move(contentType),
                 .Body = std::move(data),
                 .Timeout = std::chrono::seconds(timeout)},
                /*needsBareMediaType=*/true);
}

HttpResultTask HttpClient::Request(engine::HttpRequest request, int timeout) {
    request.Timeout = std::chrono::seconds(timeout);
    return Send(std::move(request), /*needsBareMediaType=*/false);
}

}  // namespace Narvo::Core
