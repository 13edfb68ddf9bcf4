#include "services/game-layer/account/ThirdAccountManager.h"

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Preferences.h"
#include "framework/client/http/NarvoHttpService.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/time/TimeUtils.h"

namespace Narvo::SDK {

using engine::Json;
namespace Preferences = engine::Preferences;
using JsonMembers::FindText;
using JsonMembers::TextOrNull;

namespace {

constexpr std::array OutsideTypes{ThirdLoginType::FaceBook, ThirdLoginType::Apple, ThirdLoginType::Google,
                                  ThirdLoginType::Wechat, ThirdLoginType::QQ};

void AddParams(Json& request) {
    request["PublishId"] = ThirdAccountManager::PublishId;
    request["ProductId"] = ThirdAccountManager::ProductId();
    request["PlatformId"] = "android";
    request["ChannelId"] = Environment::GetValue("channel_id", "google_play_dev");
}

engine::Task<Json> Send(const char* urlFormat, ThirdLoginType type, Json request) {
    AddParams(request);
    const std::string url = fmt::format(fmt::runtime(urlFormat), ThirdAccountManager::BaseUrl(), ToString(type));
    return NarvoHttpService::Instance().SyncRequest(url, engine::ToJsonText(request));
}

int StateOf(const Json& reply) {
    return JsonMembers::FindInt(reply, "State").value_or(ThirdAccountManager::State::NoAnswer);
}

engine::Task<int> SendForState(const char* urlFormat, ThirdLoginType type, Json request) {
    co_return StateOf(co_await Send(urlFormat, type, std::move(request)));
}

// Binding and unbinding send this in place of the account's session.
std::string PlaceholderSession() {
    return Settings::Current().SessionPlaceholder;
}

// The local account gives an id that it doesn't hold as the empty text.
Json IdOrNull(const ThirdAccountManager::Text& id) {
    return id == "" ? Json() : TextOrNull(id);
}

std::string Key(const char* tag, ThirdLoginType type) {
    return fmt::format(fmt::runtime(tag), ToString(type));
}

int BindTime(ThirdLoginType type) {
    return Preferences::GetInt(Key(ThirdAccountManager::thirdLoginTimeTag, type), 0);
}

std::optional<std::string> StoredText(const char* tag, ThirdLoginType type) {
    const std::string key = Key(tag, type);
    return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key, "")) : std::nullopt;
}

}  // namespace

std::string ThirdAccountManager::BaseUrl() {
    return Settings::Current().AccountHost;
}

std::string ThirdAccountManager::ProductId() {
    return Settings::Current().AccountProductId;
}

engine::Task<int> ThirdAccountManager::RemoteLogin(ThirdLoginType thirdType, Text userId, Text accountId,
                                                   LoginCallback callback) {
    Json request{{"UserId", TextOrNull(userId)}, {"AccountId", accountId.value_or("")}};
    const Json reply = co_await Send(LoginUrl, thirdType, std::move(request));
    int state = StateOf(reply);
    if (state == State::Succ && FindText(reply, "AccountId").value_or("").empty()) {
        state = State::NoAnswer;
    }
    const auto granted = [&](const char* key) { return state == State::Succ ? FindText(reply, key).value_or("") : ""; };
    if (callback) {
        callback(state, granted("DeviceId"), granted("AccountId"), granted("Session"));
    }
    co_return state;
}

engine::Task<int> ThirdAccountManager::RemoteBind(ThirdLoginType thirdType, Text userId, Text userName, Text accountId,
                                                  Text deviceId) {
    return SendForState(BindUrl, thirdType,
                        {{"UserId", TextOrNull(userId)},
                         {"Name", TextOrNull(userName)},
                         {"AccountId", IdOrNull(accountId)},
                         {"DeviceId", IdOrNull(deviceId)},
                         {"Session", PlaceholderSession()}});
}

engine::Task<int> ThirdAccountManager::RemoteUnbind(ThirdLoginType thirdType, Text userId, Text accountId) {
    return SendForState(
        UnbindUrl, thirdType,
        {{"UserId", TextOrNull(userId)}, {"AccountId", IdOrNull(accountId)}, {"Session", PlaceholderSession()}});
}

engine::Task<int> ThirdAccountManager::RemoteCheckBind(ThirdLoginType thirdType, Text userId, Text accountId) {
    return SendForState(CheckBindUrl, thirdType,
                        {{"UserId", TextOrNull(userId)}, {"AccountId", accountId.value_or("")}});
}

engine::Task<int> ThirdAccountManager::RemoteResetSession(Text accountId, SessionCallback callback) {
    Json request{{"AccountId", IdOrNull(accountId)}};
    const Json reply = co_await Send(ResetSessionUrl, ThirdLoginType::None, std::move(request));
    const int state = StateOf(reply);
    if (callback) {
        callback(state, state == State::Succ ? FindText(reply, "Session").value_or("") : "");
    }
    co_return state;
}

engine::Task<int> ThirdAccountManager::RemoteCheckSession(Text accountId, Text session) {
    return SendForState(CheckSessionUrl, ThirdLoginType::None,
                        {{"AccountId", IdOrNull(accountId)}, {"Session", TextOrNull(session)}});
}

bool ThirdAccountManager::IsBinded(ThirdLoginType thirdType) {
    return BindTime(thirdType) > 0;
}

bool ThirdAccountManager::GetLastBindThirdType(ThirdLoginType& thirdType) {
    thirdType = ThirdLoginType::None;
    int latest = 0;
    for (const ThirdLoginType type : OutsideTypes) {
        if (const int time = BindTime(type); time > latest) {
            latest = time;
            thirdType = type;
        }
    }
    return latest > 0;
}

bool ThirdAccountManager::BindThirdAccount(ThirdLoginType thirdType, const std::string& userId, const std::string& name,
                                           const std::string&, const ThirdUserInfo& info) {
    Json extras = Json::object();
    for (const auto& [key, value] : info) {
        if (key != "name" && key != "userId") {
            extras[key] = value;
        }
    }
    Preferences::SetInt(Key(thirdLoginTimeTag, thirdType), static_cast<int>(TimeUtils::Now()));
    Preferences::SetString(Key(thirdLoginUserIdTag, thirdType), userId);
    Preferences::SetString(Key(thirdLoginNameTag, thirdType), name);
    Preferences::SetString(Key(thirdLoginInfoTag, thirdType), engine::ToJsonText(extras));
    return true;
}

bool ThirdAccountManager::UnbindThirdAccount(ThirdLoginType thirdType) {
    for (const char* tag : {thirdLoginTimeTag, thirdLoginUserIdTag, thirdLoginNameTag, thirdLoginInfoTag}) {
        Preferences::DeleteKey(Key(tag, thirdType));
    }
    return true;
}

bool ThirdAccountManager::UnbindAllAThirdAccount() {
    for (const ThirdLoginType type : OutsideTypes) {
        UnbindThirdAccount(type);
    }
    return true;
}

ThirdAccountManager::Text ThirdAccountManager::GetUserId(ThirdLoginType thirdType) {
    return StoredText(thirdLoginUserIdTag, thirdType);
}

ThirdAccountManager::Text ThirdAccountManager::GetUserName(ThirdLoginType thirdType) {
    return StoredText(thirdLoginNameTag, thirdType);
}

std::optional<ThirdUserInfo> ThirdAccountManager::GetUserInfo(ThirdLoginType thirdType) {
    const Json extras = JsonMembers::ParseOrNull(StoredText(thirdLoginInfoTag, thirdType).value_or(""));
    if (!extras.is_object()) {
        return std::nullopt;
    }
    ThirdUserInfo info;
    for (const auto& [key, value] : extras.items()) {
        if (value.is_string()) {
            info[key] = value.get<std::string>();
        }
    }
    return info.empty() ? std::nullopt : std::optional(info);
}

}  // namespace Narvo::SDK
