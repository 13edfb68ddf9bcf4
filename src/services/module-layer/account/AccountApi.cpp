#include "services/module-layer/account/AccountApi.h"

#include "framework/client/settings/Settings.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/http/HttpUtils.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK {

using engine::Json;
using JsonMembers::FindText;

RequestResult::RequestResult(const Json& reply)
    : Code(JsonMembers::FindInt(reply, "Code").value_or(Unusable)), Msg(FindText(reply, "Msg").value_or("")) {}

LoginResult::LoginResult(const Json& reply)
    : RequestResult(reply), AccountId(FindText(reply, "AccountId").value_or("")), Session(FindText(reply, "Session")) {
    if (Succeeded() && AccountId.empty()) {
        Code = Unusable;
        Msg = "The reply names no account";
    }
}

IsBindResult::IsBindResult(const Json& reply)
    : RequestResult(reply), IsBind(JsonMembers::FindBool(reply, "IsBind").value_or(false)) {}

FacebookIsBindResult::FacebookIsBindResult(const Json& reply)
    : IsBindResult(reply), UserId(FindText(reply, "UserId")), Name(FindText(reply, "Name")) {}

GoogleIsBindResult::GoogleIsBindResult(const Json& reply)
    : IsBindResult(reply), Email(FindText(reply, "Email")), Name(FindText(reply, "Name")) {}

std::string AccountApi::Url() {
    return Settings::Current().AccountHost;
}

Json AccountApi::CurrentSession() {
    return JsonMembers::TextOrNull(AccountServiceManager::Instance().Session);
}

engine::Task<Json> AccountApi::Post(const std::string& path, const Json& request) {
    constexpr int TimeoutSeconds = 10;
    return Core::HttpUtils::RequestApiAsync(Url() + path, request, /*sign=*/false, TimeoutSeconds);
}

}  // namespace Narvo::Client::SDK
