#include "services/game-layer/account/NativeManager.h"

#include "engine/Log.h"
#include "services/ReplySummary.h"
#include "services/game-layer/account/ThirdLoginManager.h"

namespace Log = engine::Log;
using Narvo::SummarizeReplyText;
using Narvo::SDK::ThirdLoginManager;
using Narvo::SDK::ThirdLoginType;

void NativeManager::OnNativeGoogleCallback(const std::string& json) {
    Log::Info("OnNativeGoogleCallback from native " + SummarizeReplyText(json));
    ThirdLoginManager::Instance().OnNativeGoogleCallback(ThirdLoginType::Google, json);
}

void NativeManager::OnNativeWechatCallback(const std::string& json) {
    Log::Info("OnNativeWechatCallback from native " + SummarizeReplyText(json));
    ThirdLoginManager::Instance().OnNativeWechatCallback(ThirdLoginType::Wechat, json);
}

void NativeManager::OnNativeQQCallback(const std::string& json) {
    Log::Info("OnNativeQQCallback from native " + SummarizeReplyText(json));
    ThirdLoginManager::Instance().OnNativeQQCallback(ThirdLoginType::QQ, json);
}
