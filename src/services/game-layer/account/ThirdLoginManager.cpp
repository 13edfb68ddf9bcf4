#include "services/game-layer/account/ThirdLoginManager.h"

#include "engine/Log.h"
#include "services/ReplySummary.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

void ThirdLogin::Update() {
    Log::Info("ThirdLogin Update");
}

void ThirdLogin::OnNativeGoogleCallback(const std::string& json) {
    Log::Info("ThirdLogin OnNativeGoogleCallback" + SummarizeReplyText(json));
}

void ThirdLogin::OnNativeWechatCallback(const std::string& json) {
    Log::Info("ThirdLogin OnNativeWechatCallback" + SummarizeReplyText(json));
}

void ThirdLogin::OnNativeQQCallback(const std::string& json) {
    Log::Info("ThirdLogin OnNativeQQCallback" + SummarizeReplyText(json));
}

void ThirdLoginManager::AddThirdLogin(ThirdLoginType type, std::shared_ptr<ThirdLogin> login) {
    _logins.emplace(type, std::move(login));
}

ThirdLogin* ThirdLoginManager::LoginOf(ThirdLoginType type) const {
    const auto entry = _logins.find(type);
    return entry == _logins.end() ? nullptr : entry->second.get();
}

void ThirdLoginManager::Login(ThirdLoginType type, ThirdLogin::SuccessCallback success,
                              ThirdLogin::FailureCallback failure) {
    if (auto* login = LoginOf(type)) {
        login->Login(std::move(success), std::move(failure));
    } else if (failure) {
        failure(ThirdLoginErrCode::NoLoginType, "login type not support");
    }
}

void ThirdLoginManager::Update(ThirdLoginType type) {
    if (auto* login = LoginOf(type)) {
        login->Update();
    }
}

void ThirdLoginManager::OnNativeGoogleCallback(ThirdLoginType type, const std::string& json) {
    Log::Info("SDKGoogleLogin ThirdLoginManager OnNativeGoogleCallback");
    if (auto* login = LoginOf(type)) {
        login->OnNativeGoogleCallback(json);
    }
}

void ThirdLoginManager::OnNativeWechatCallback(ThirdLoginType type, const std::string& json) {
    Log::Info("SDKWechatLogin ThirdLoginManager OnNativeWechatCallback");
    if (auto* login = LoginOf(type)) {
        login->OnNativeWechatCallback(json);
    }
}

void ThirdLoginManager::OnNativeQQCallback(ThirdLoginType type, const std::string& json) {
    Log::Info("SDKQQLogin ThirdLoginManager OnNativeQQCallback");
    if (auto* login = LoginOf(type)) {
        login->OnNativeQQCallback(json);
    }
}

}  // namespace Narvo::SDK
