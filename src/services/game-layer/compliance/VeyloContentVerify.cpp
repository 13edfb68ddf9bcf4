/*
 * Asks a review service whether a user name is acceptable and reduces the answer to valid, invalid
 * or error. VerifyUsername builds the JSON body, signs exactly that text, posts it and waits for
 * the reply, which ReadVerdict then judges. Problems on the way, from a missing host to a
 * malformed reply, become Error, so callers can tell "not checked" from "refused".
 */
#include "services/game-layer/compliance/VeyloContentVerify.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/crypto/CodecUtils.h"

using engine::Json;
using Narvo::Settings;
using Result = VeyloContentVerify::Result;

namespace {

constexpr int TimeoutSeconds = 2;
constexpr int SignatureLifeSeconds = 100;

// The service leaves out codes that are 0.
int CodeOf(const Json& object, const char* key) {
    return object.contains(key) ? Narvo::JsonMembers::Int(object, key) : 0;
}

Result ReadVerdict(const std::string& response) {
    const Json reply = Narvo::JsonMembers::ParseObject(response);
    // Tested first, as a reply that reports an error need not hold the data read below. A missing
    // field there throws, and VerifyUsername turns that into Error.
    if (CodeOf(reply, "err_code") != 0) {
        return Result::Error;
    }
    const Json& result = reply.at("data").at("result");
    if (result.contains("suggestion") && CodeOf(result["suggestion"], "suggestion_code") != 0) {
        return Result::Invalid;
    }
    const Json& matches = result.at("review_details").at(0).at("word_match_list");
    // Without this check, a value of another type could pass for an empty list and make the name
    // valid.
    if (!matches.is_array()) {
        throw std::runtime_error("\"word_match_list\" is not an array");
    }
    // One matched word is enough to refuse the name, even when the suggestion code is 0.
    return matches.empty() ? Result::Valid : Result::Invalid;
}

}  // namespace

std::string VeyloContentVerify::URL() {
    return Settings::Current().ReviewHost + "/gcs/api/v1/review_client";
}

std::string VeyloContentVerify::APP_ID() {
    return Settings::Current().ReviewAppId;
}

std::string VeyloContentVerify::ACCESS_KEY() {
    return Settings::Current().ReviewAccessKey;
}

std::string VeyloContentVerify::SECRET_KEY() {
    return Settings::Current().ReviewSecretKey;
}

Result VeyloContentVerify::VerifyUsername(const std::string& username) {
    if (Settings::Current().ReviewHost.empty()) {
        return Result::Error;
    }
    try {
        // Built once and used for both the signature and the request. A second call could carry a
        // newer time stamp, and the signature would no longer fit the body.
        const std::string body = GetPostData(username);
        std::string response;
        const bool answered = Narvo::HttpService::Instance().Post(URL(), "application/json;charset=utf-8",
                                                                  {GetAuthHeader(body, SignatureLifeSeconds)}, body,
                                                                  response, TimeoutSeconds);
        return answered ? ReadVerdict(response) : Result::Error;
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("VerifyUsername failed: {}", error.what()));
        return Result::Error;
    }
}

std::string VeyloContentVerify::GetPostData(const std::string& content) {
    // Only one item is sent, which is why ReadVerdict looks at entry 0 of the details.
    const Json item{{"content_id", "0"}, {"content_type", 1}, {"content", content}};
    const Json body{
        {"app_id", APP_ID()},
        {"appid_src", APPID_SRC},
        {"scene_type", SCENE_TYPE},
        {"cc_type", CC_TYPE},
        {"msg_id", "0"},
        {"send_ts_sec", GetTimeStamp()},
        {"content_list", Json::array({item})},
    };
    return engine::ToJsonText(body);
}

std::string VeyloContentVerify::GetAuthHeader(const std::string& data, int expireTime) {
    return "Agw-Auth: " + Sign(ACCESS_KEY(), SECRET_KEY(), data, expireTime);
}

std::string VeyloContentVerify::Sign(const std::string& ak, const std::string& sk, const std::string& data,
                                     int expirTime) {
    // Holds the key id, the time and the lifetime in readable form. It also feeds the signature,
    // so none of them can change without breaking it.
    const std::string prefix = fmt::format("auth-v1/{}/{}/{}", ak, GetTimeStamp(), expirTime);
    // The secret and the prefix first give a key for this request, and that key signs the body.
    // The inner result is used as 64 characters of hex text, not as 32 raw bytes, so changing
    // HMacSha256's output form changes the signature.
    return prefix + "/" + HMacSha256(HMacSha256(sk, prefix), data);
}

std::string VeyloContentVerify::HMacSha256(const std::string& key, const std::string& data) {
    return Narvo::CodecUtils::Hex(Narvo::CodecUtils::HmacSha256(key, data));
}

std::int64_t VeyloContentVerify::GetTimeStamp() {
    // Rounds to the nearest second instead of cutting off: 1499 ms gives 1 and 1501 ms gives 2, so
    // the stamp can be up to half a second ahead.
    return std::llrint(static_cast<double>(engine::Clock::UnixMs()) / 1000);
}
