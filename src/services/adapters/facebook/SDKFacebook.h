#pragma once

#include "services/adapters/facebook/IFacebookSdk.h"
#include "services/module-layer/SDKManager.h"
#include "services/module-layer/analytics/AppEventDispatcher.h"

namespace Narvo::Client::SDK::Facebook {

// Starts Facebook and records the app's activation.
class SDKFacebook : public ISDK {
public:
    explicit SDKFacebook(std::shared_ptr<IFacebookSdk> sdk) : _sdk(std::move(sdk)) {}

    std::string Name() const override { return "Facebook"; }
    engine::Task<bool> Initialize() override;

private:
    std::shared_ptr<IFacebookSdk> _sdk;
};

// Facebook's place among the analytics dispatchers. It forwards none of the game's events.
class AppEventDispatcherFacebook : public AppEventDispatcher {
public:
    std::string Name() const override { return "Facebook"; }
};

using SDKFacebookFactory = SDKFactory<SDKFacebook>;
using AppEventDispatcherFacebookFactory = AppEventDispatcherFactory<AppEventDispatcherFacebook>;

// Registers the start-up, the dispatcher and, when "facebook_enable_account" is set, the account service.
void RegisterFactories(const std::shared_ptr<IFacebookSdk>& sdk);

}  // namespace Narvo::Client::SDK::Facebook
