#pragma once

#include "services/adapters/firebase/IFirebaseSdk.h"
#include "services/module-layer/SDKManager.h"
#include "services/module-layer/analytics/AppEventDispatcher.h"

namespace Narvo::Client::SDK::Firebase {

// Starts Firebase and turns its own collection on.
class SDKFirebase : public ISDK, public engine::Object {
public:
    explicit SDKFirebase(std::shared_ptr<IFirebaseSdk> sdk) : _sdk(std::move(sdk)) {}

    std::string Name() const override { return "Firebase"; }
    // Always yields true: the game doesn't need Firebase, so a failure is only logged.
    engine::Task<bool> Initialize() override;
    void InitializeFirebase();

private:
    std::shared_ptr<IFirebaseSdk> _sdk;
};

// Firebase's place among the analytics dispatchers. It forwards none of the game's events.
class AppEventDispatcherFirebase : public AppEventDispatcher {
public:
    std::string Name() const override { return "Firebase"; }
};

using SDKFirebaseFactory = SDKFactory<SDKFirebase>;
using AppEventDispatcherFirebaseFactory = AppEventDispatcherFactory<AppEventDispatcherFirebase>;

// Registers the start-up and the dispatcher.
void RegisterFactories(const std::shared_ptr<IFirebaseSdk>& sdk);

}  // namespace Narvo::Client::SDK::Firebase
