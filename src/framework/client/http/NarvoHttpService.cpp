#include "framework/client/http/NarvoHttpService.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/Log.h"
#include "framework/core/crypto/CodecUtils.h"
#include "framework/core/storage/JsonMapping.h"

namespace Narvo {
namespace {

using engine::Json;
using Error = NarvoHttpService::Error;

constexpr int TimeoutSeconds = 10;
constexpr const char* PackageNameKey = "package_name";

void PostSigned(const std::string& url, const char* textKey, const char* signKey, const std::string& text,
                HttpService::HttpResponseCallback completion) {
    const Json envelope{{textKey, text}, {signKey, NarvoHttpService::Sign(text)}};
    HttpService::Instance().AsyncPost(url, engine::ToJsonText(envelope), std::move(completion), TimeoutSeconds);
}

// Logs the failure and gives its text for the failure value.
std::string Report(const std::exception& error) {
    engine::Log::Error("Catch Exception: " + Core::TraceOf(error));
    engine::Log::Error("Catch Exception: {}", error.what());
    return Core::Describe(error);
}

Json ReadJsonSignReply(const std::string& url, bool result, const std::string& response) {
    try {
        if (!result) throw std::runtime_error("Request Failed!");
        return NarvoHttpService::GetResponseData(url, response);
    } catch (const std::exception& error) {
        return {{"state", Error::UNKNOWN}, {"message", Report(error)}};
    }
}

Json ReadDataSignReply(bool result, const std::string& response) {
    if (!result) return {{"State", Error::UNKNOWN}, {"Message", "Result Is False"}};
    try {
        const Json reply = Core::JsonMapping::Parse(response);
        return reply.is_object() ? reply : Json();
    } catch (const std::exception& error) {
        return {{"State", Error::UNKNOWN}, {"Message", Report(error)}};
    }
}

}  // namespace

const std::string& NarvoHttpService::SIGN_KEY() {
    return Settings::Current().SignKey;
}

std::string NarvoHttpService::Sign(std::string_view text) {
    return CodecUtils::Hex(CodecUtils::Md5(std::string(text) + SIGN_KEY()));
}

void NarvoHttpService::Request(const std::string& url, const std::string& jsonString, ReplyCallback callback) {
    PostSigned(url, "json", "sign", jsonString, [url, callback](bool result, const std::string& response) {
        callback(ReadJsonSignReply(url, result, response));
    });
}

void NarvoHttpService::Request(const std::string& url, Json& requestData, ReplyCallback callback) {
    requestData.emplace(PackageNameKey, engine::Application::Info().Identifier);
    Request(url, engine::ToJsonText(requestData), std::move(callback));
}

void NarvoHttpService::Request(const std::string& url, engine::OrderedMap<std::string, Json>& requestData,
                               ReplyCallback callback) {
    requestData.try_emplace(PackageNameKey, engine::Application::Info().Identifier);
    Request(url, engine::ToJsonText(Core::JsonMapping::ToJson(requestData)), std::move(callback));
}

engine::Task<Json> NarvoHttpService::AsyncRequest(const std::string& url, Json& requestData) {
    const engine::CompletionSource<Json> tcs;
    Request(url, requestData, [tcs](const Json& reply) { tcs.SetResult(reply); });
    return tcs.GetTask();
}

Json NarvoHttpService::GetResponseData(const std::string&, const std::string& response) {
    return Core::JsonMapping::Expect(Core::JsonMapping::Parse(response), Json::value_t::object);
}

void NarvoHttpService::RequestAsync(const std::string& url, const std::string& jsonString,
                                    engine::CompletionSource<Json> tcs) {
    PostSigned(url, "Data", "Sign", jsonString,
               [tcs](bool result, const std::string& response) { tcs.SetResult(ReadDataSignReply(result, response)); });
}

engine::Task<Json> NarvoHttpService::SyncRequest(const std::string& url, const std::string& param) {
    const engine::CompletionSource<Json> tcs;
    RequestAsync(url, param, tcs);
    return tcs.GetTask();
}

}  // namespace Narvo
