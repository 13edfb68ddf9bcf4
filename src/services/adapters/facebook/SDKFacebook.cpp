/*
 * Brings Facebook up for the game and adds its factories to the service managers. The start turns
 * the handler that Init takes into a task that a coroutine can await, and reports the outcome as a
 * bool. The account service and the start-up are built around the same IFacebookSdk, while the
 * dispatcher needs none.
 */
#include "services/adapters/facebook/SDKFacebook.h"

#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/text/StringUtils.h"
#include "services/adapters/facebook/AccountServiceFacebook.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "services/module-layer/analytics/AppEventManager.h"

namespace Narvo::Client::SDK::Facebook {

engine::Task<bool> SDKFacebook::Initialize() {
    const auto sdk = _sdk;
    if (!sdk->IsInitialized()) {
        const engine::CompletionSource<> startUp;
        sdk->Init([startUp] { startUp.SetResult(); });
        // The coroutine rests here until Init calls the handler, which completes its own copy of
        // startUp.
        co_await startUp.GetTask();
        engine::Log::Info("Facebook initialize callback: {}", Core::StringUtils::ToText(sdk->IsInitialized()));
    }
    // Init's handler carries no result, so the state has to be asked again. An SDK that was up
    // beforehand passes straight through to the activation.
    if (!sdk->IsInitialized()) {
        engine::Log::Info("Failed to initialize the facebook SDK");
        co_return false;
    }
    sdk->ActivateApp();
    co_return true;
}

void RegisterFactories(const std::shared_ptr<IFacebookSdk>& sdk) {
    if (ProjectConfig::GetConfig<bool>("facebook_enable_account", false)) {
        AccountServiceManager::AddAccountServiceFactory(std::make_shared<AccountServiceFacebookFactory>(sdk));
    }
    AppEventManager::AddAppEventDispatcherFactory(std::make_shared<AppEventDispatcherFacebookFactory>());
    SDKManager::AddSDKFactory(std::make_shared<SDKFacebookFactory>(sdk));
}

}  // namespace Narvo::Client::SDK::Facebook
