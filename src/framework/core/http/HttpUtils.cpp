#include "framework/core/http/HttpUtils.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Narvo::Core {

std::shared_ptr<IHttpClient> HttpUtils::CreateHttpClient() {
    return HttpClientFactory->CreateHttpClient();
}

// Each of these holds its client until the request has ended, since a replacement's requests may need it.

HttpResultTask HttpUtils::GetAsync(std::string url, QueryArgs args, int timeout) {
    const auto client = CreateHttpClient();
    co_return co_await client->GetAsync(std::move(url), args, timeout);
}

HttpResultTask HttpUtils::PostDataAsync(std::string url, std::string data, int timeout) {
    const auto client = CreateHttpClient();
    co_return co_await client->PostDataAsync(std::move(url), std::move(data), timeout);
}

HttpResultTask HttpUtils::PostDataAsync(std::string url, std::string data, std::string contentType, int timeout) {
    const auto client = CreateHttpClient();
    co_return co_await client->PostDataAsync(std::move(url), std::move(data), std::move(contentType), timeout);
}

HttpResultTask HttpUtils::Request(engine::HttpRequest request, int timeout) {
    const auto client = CreateHttpClient();
    co_return co_await client->Request(std::move(request), timeout);
}

engine::Task<engine::Json> HttpUtils::RequestApiAsync(std::string url, engine::Json args, bool, int timeout) {
    const auto result = co_await PostDataAsync(std::move(url), engine::ToJsonText(args), timeout);
    co_return co_await result->ReadAsJsonAsync();
}

engine::Task<engine::Json> HttpUtils::RequestApiAsync(std::string url, const ApiArgs& args, bool sign, int timeout) {
    return RequestApiAsync(std::move(url), JsonMapping::ToJson(args), sign, timeout);
}

engine::Task<engine::Json> HttpUtils::RequireReply(std::string url, engine::Json args, int timeout) {
    const auto result = co_await PostDataAsync(std::move(url), engine::ToJsonText(args), timeout);
    const auto bytes = co_await result->ReadAsBytesAsync();
    if (!bytes) throw std::runtime_error(fmt::format("The request failed with status {}", result->StatusCode()));
    engine::Json reply = JsonMapping::Parse(*bytes);
    // Null would read as a record of defaults, whose code of 0 means success.
    if (reply.is_null()) throw std::runtime_error("The reply is null");
    co_return reply;
}

engine::Task<> HttpUtils::SendChatWebhookMsg(std::string url, std::string msg) {
    const engine::Json message{{"msg_type", "text"}, {"content", {{"text", msg}}}};
    co_await PostDataAsync(std::move(url), engine::ToJsonText(message), "application/json");
}

}  // namespace Narvo::Core
