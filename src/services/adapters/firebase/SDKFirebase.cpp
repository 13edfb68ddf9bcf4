/*
 * Starts Firebase in two steps, a dependency check and then the analytics settings, which are
 * touched only if the check reports Firebase as available. An unavailable status and an exception
 * both end in the log.
 */
#include "services/adapters/firebase/SDKFirebase.h"

#include "engine/Log.h"
#include "services/module-layer/analytics/AppEventManager.h"

namespace Narvo::Client::SDK::Firebase {

namespace Log = engine::Log;

engine::Task<bool> SDKFirebase::Initialize() {
    try {
        const DependencyStatus status = co_await _sdk->CheckAndFixDependenciesAsync();
        if (status.Available) {
            // Inside the try block as well, so an exception from the settings is logged like one
            // from the check.
            InitializeFirebase();
        } else {
            Log::Error("Could not resolve all Firebase dependencies: " + status.Name);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Firebase initialize failed");
    }
    co_return true;
}

void SDKFirebase::InitializeFirebase() {
    Log::Info("Enabling data collection.");
    _sdk->SetAnalyticsCollectionEnabled(true);
    // Minutes convert to the parameter's seconds without loss: 30 minutes arrive as 1800 seconds.
    _sdk->SetSessionTimeoutDuration(std::chrono::minutes(30));
}

void RegisterFactories(const std::shared_ptr<IFirebaseSdk>& sdk) {
    SDKManager::AddSDKFactory(std::make_shared<SDKFirebaseFactory>(sdk));
    AppEventManager::AddAppEventDispatcherFactory(std::make_shared<AppEventDispatcherFirebaseFactory>());
}

}  // namespace Narvo::Client::SDK::Firebase
