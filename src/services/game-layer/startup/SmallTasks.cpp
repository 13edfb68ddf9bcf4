/*
 * Runs three short start-up steps: silent sign-ins, a request about the player's region, and the
 * advertising id. Each one reports its completion to the chain. Only the region request, in the
 * international build, makes the chain wait for a reply.
 */
#include "services/game-layer/startup/SmallTasks.h"

#include "engine/Log.h"
#include "framework/client/Globalizer.h"
#include "framework/client/Platform.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

void SDKAutoLogin::Run(TaskExecutor& parent) {
    for (const auto type : autoLoginAccountServiceList) {
        Log::Info("Auto Login: " + ToString(type));
        // The type is captured by value, since the result may arrive after the loop has moved on.
        AccountServiceManager::Instance().SilentLogin(type, [type](bool succeeded) {
            Log::Info("Auto Login {} Result: {}", ToString(type), Core::StringUtils::ToText(succeeded));
        });
    }
    parent.OnChildTaskCompleted();
}

void SDKCheckChineseIp::Run(TaskExecutor& parent) {
    constexpr int TimeoutSeconds = 60;
    Environment::SetValue("sdk_check_chinese", true);
    if (!Globalization::Globalizer::IsInternationalVersion()) {
        Log::Info("Not International Version, Ignore Check Chinese Ip");
        parent.OnChildTaskCompleted();
        return;
    }
    // The listener is bound to the chain itself, so the reply completes the task directly, and a
    // failed request moves start-up on just as a good one does.
    const engine::Listener<bool, const std::string&> complete{&parent, &TaskExecutor::OnChildTaskCompleted};
    HttpService::Instance().AsyncGet(Settings::Current().ApiHost + "/is_chinese_ip.php", complete, TimeoutSeconds);
}

void SDKIDFA::Run(TaskExecutor& parent) {
    Environment::SetValue("idfa", Platform::GetIDFA());
    parent.OnChildTaskCompleted();
}

}  // namespace Narvo::SDK
