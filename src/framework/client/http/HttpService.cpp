#include "framework/client/http/HttpService.h"

#include <stdexcept>

#include "engine/Http.h"
#include "engine/Log.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/tasks/MainThreadTaskService.h"
#include "framework/core/text/Charset.h"

namespace Narvo {
namespace {

using Callback = HttpService::HttpResponseCallback;
using Headers = HttpService::Headers;

// A query can hold a real name and an identity number, and where logs go is not for the log to tell.
std::string AddressForLog(const std::string& url) {
    const std::string address = url.substr(0, url.find_first_of("?#"));
    return address == Settings::Current().UploadUrl() ? "(log upload)" : address;
}

engine::HttpRequest CreateGetHttpRequest(const std::string& url, const Headers& headers, int timeout) {
    return {.Url = url, .Headers = headers, .Timeout = std::chrono::seconds(timeout)};
}

engine::HttpRequest CreatePostHttpRequest(const std::string& url, const std::optional<std::string>& contentType,
                                          const Headers& headers, const std::string& data, int timeout) {
    return {"POST", url, headers, contentType, data, std::chrono::seconds(timeout)};
}

std::string GetHttpResponse(const engine::HttpResponse& reply) {
    if (!reply.HasReply()) throw std::runtime_error(reply.Error);
    if (reply.Status >= 300) throw std::runtime_error(fmt::format("The server answered with status {}", reply.Status));
    return Charset::Decode(reply.Body, reply.Header("Content-Encoding"));
}

bool SendAndWait(std::string_view operation, const engine::HttpRequest& request, std::string& response) {
    try {
        response = GetHttpResponse(engine::Http::SendAndWait(request));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Http Service {} {} Error: {}", operation, AddressForLog(request.Url), error.what());
        response.clear();
        return false;
    }
}

void Deliver(const std::string& url, bool isPost, const engine::HttpResponse& reply, const Callback& callback) {
    std::optional<std::string> body;
    try {
        body = GetHttpResponse(reply);
    } catch (const std::exception& error) {
        if (isPost && !reply.RequestSent) {
            engine::Log::Error("Http Service Async Post  {} Error: {}", AddressForLog(url), error.what());
        } else {
            engine::Log::Error("Http Service Async Get {} Response Error: {}", AddressForLog(url), error.what());
        }
    }
    if (callback) callback(body.has_value(), body.value_or(""));
}

void AsyncGetHttpResponse(std::string_view operation, const engine::HttpRequest& request, Callback callback) {
    const bool isPost = request.Method == "POST";
    try {
        engine::Http::Send(request, [url = request.Url, isPost, callback](engine::HttpResponse reply) {
            MainThreadTaskService::Instance().AddTask(
                [url, isPost, callback, reply = std::move(reply)] { Deliver(url, isPost, reply, callback); });
        });
    } catch (const std::exception& error) {
        engine::Log::Error("Http Service Async {} {} Error: {}", operation, AddressForLog(request.Url), error.what());
        if (callback) callback(false, "");
    }
}

}  // namespace

bool HttpService::Get(const std::string& url, std::string& response, int timeout) {
    return Get(url, {}, response, timeout);
}

bool HttpService::Get(const std::string& url, const Headers& headers, std::string& response, int timeout) {
    return SendAndWait("Get", CreateGetHttpRequest(url, headers, timeout), response);
}

bool HttpService::Post(const std::string& url, const std::string& data, std::string& response, int timeout) {
    return Post(url, std::nullopt, {}, data, response, timeout);
}

bool HttpService::Post(const std::string& url, const std::string& contentType, const std::string& data,
                       std::string& response, int timeout) {
    return Post(url, contentType, {}, data, response, timeout);
}

bool HttpService::Post(const std::string& url, const Headers& headers, const std::string& data, std::string& response,
                       int timeout) {
    return Post(url, std::nullopt, headers, data, response, timeout);
}

bool HttpService::Post(const std::string& url, const std::optional<std::string>& contentType, const Headers& headers,
                       const std::string& data, std::string& response, int timeout) {
    return SendAndWait("Post", CreatePostHttpRequest(url, contentType, headers, data, timeout), response);
}

void HttpService::AsyncGet(const std::string& url, Callback callback, int timeout) {
    AsyncGet(url, {}, std::move(callback), timeout);
}

void HttpService::AsyncGet(const std::string& url, const Headers& headers, Callback callback, int timeout) {
    AsyncGetHttpResponse("Get", CreateGetHttpRequest(url, headers, timeout), std::move(callback));
}

void HttpService::AsyncPost(const std::string& url, const std::string& data, Callback callback, int timeout) {
    AsyncPost(url, std::nullopt, {}, data, std::move(callback), timeout);
}

void HttpService::AsyncPost(const std::string& url, const std::string& contentType, const std::string& data,
                            Callback callback, int timeout) {
    AsyncPost(url, contentType, {}, data, std::move(callback), timeout);
}

void HttpService::AsyncPost(const std::string& url, const Headers& headers, const std::string& data, Callback callback,
                            int timeout) {
    AsyncPost(url, std::nullopt, headers, data, std::move(callback), timeout);
}

void HttpService::AsyncPost(const std::string& url, const std::optional<std::string>& contentType,
                            const Headers& headers, const std::string& data, Callback callback, int timeout) {
    AsyncGetHttpResponse("Post", CreatePostHttpRequest(url, contentType, headers, data, timeout), std::move(callback));
}

}  // namespace Narvo
