/*
 * Wires the services together in three steps: the game layer's scene object with its start-up
 * chain, the module layer's factories, and the modules that are then initialised. The two layers
 * have classes of the same name, such as AccountServiceManager, and the using directive in each
 * function decides which layer is meant. Factories must be registered before StartModules runs.
 */
#include "services/ServiceSetup.h"

#include "engine/Log.h"
#include "framework/client/Platform.h"
#include "framework/client/log/Logger.h"
#include "framework/client/modules/Engine.h"
#include "framework/core/text/StringUtils.h"
#include "services/adapters/DesktopSdks.h"
#include "services/adapters/facebook/SDKFacebook.h"
#include "services/adapters/firebase/SDKFirebase.h"
#include "services/adapters/google-account/AccountServiceGoogle.h"
#include "services/adapters/google-play/ReviewServiceGooglePlay.h"
#include "services/adapters/max/SDKMax.h"
#include "services/adapters/normal/AccountServiceNormal.h"
#include "services/game-layer/account/AccountServiceLocal.h"
#include "services/game-layer/account/NativeManager.h"
#include "services/game-layer/achievements/AchievementServiceManager.h"
#include "services/game-layer/analytics/AppEventDispatcherNarvo.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/game-layer/startup/SDKConfig.h"
#include "services/game-layer/startup/SDKGlobalInfo.h"
#include "services/game-layer/startup/SDKLocation.h"
#include "services/game-layer/startup/SDKManager.h"
#include "services/game-layer/startup/SDKOnlineTick.h"
#include "services/game-layer/startup/SDKRequireNetwork.h"
#include "services/game-layer/startup/SmallTasks.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "services/game-layer/wallet/DiamondServiceServer.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "services/module-layer/ads/RewardVideoAdManager.h"
#include "services/module-layer/analytics/AppEventDispatcherNarvo.h"
#include "services/module-layer/analytics/AppEventManager.h"

namespace Narvo::ServiceSetup {

namespace {

// The managers are added before the InitOnRuntime calls of the local account, collector and server
// wallet services. Here the short names mean the game layer's classes.
void AddManagers(engine::SceneObject& host) {
    using namespace SDK;
    host.AddComponent<AccountServiceManager>();
    host.AddComponent<AppEventManager>();
    host.AddComponent<DiamondServiceManager>();
    host.AddComponent<AchievementServiceManager>();
    AccountServiceLocal::InitOnRuntime();
    ThirdPart::Narvo::AppEvent::AppEventDispatcherNarvo::InitOnRuntime();
    ThirdPart::ServerDiamond::DiamondServiceServer::InitOnRuntime();
}

// Creates the task on the chain's own scene object and appends it to the chain's list, so the
// order of the calls is the order of the list. The reference returned lets the caller configure
// the task.
template <class T>
T& AddTask(SequentialTaskExecutor& chain) {
    T& task = chain.GetObject().AddComponent<T>();
    chain.tasks.emplace_back(task);
    return task;
}

// Builds a list of eight tasks. Moving a line here moves the task in the chain.
void AddStartUpChain(engine::SceneObject& host) {
    using namespace SDK;
    auto& chain = host.AddComponent<SDKManager>();
    AddTask<SDKGlobalInfo>(chain);
    // The list names the local service alone, so this task is given no outside service to sign in
    // with.
    AddTask<SDKAutoLogin>(chain).autoLoginAccountServiceList = {AccountServiceManager::AccountServiceType::Local};
    AddTask<SDKLocation>(chain);
    AddTask<SDKRequestPrivacy>(chain);
    AddTask<SDKIDFA>(chain);
    AddTask<SDKOnlineTick>(chain);
    AddTask<SDKRequireNetwork>(chain);
    auto& addOns = AddTask<SDKThirdPart>(chain);
    // The add-ons are handed to the task before them and are not entries of the chain themselves.
    addOns.AddThirdPartSDK<SDKConfigRecruit>();
    addOns.AddThirdPartSDK<SDKConfigUploadLog>();
}

// Fills hooks that the framework declares, so that the framework need not know the classes of the
// game layer.
void AnswerTheFramework() {
    Platform::AddSignInReceiver = [](engine::SceneObject& receiver) { receiver.AddComponent<NativeManager>(); };
    Logger::CountryCodeSource = [] {
        // The location is looked up at every call instead of being captured, so the hook can be
        // set before one exists. Until then the country code is an empty text.
        const auto* location = SDK::SDKLocation::Find();
        return location ? location->CountryCode() : "";
    };
}

void LogResult(const std::string& step, bool succeeded) {
    engine::Log::Info(step + Core::StringUtils::ToText(succeeded));
}

}  // namespace

// The chain is only put together here, not run. The host is kept across scenes because the
// managers and the tasks are its components.
engine::SceneObject& InstallGameLayer() {
    auto& host = engine::SceneObject::Create("[Narvo.SDK]");
    host.KeepAcrossScenes();
    AddManagers(host);
    AddStartUpChain(host);
    AnswerTheFramework();
    return host;
}

void RegisterDesktopFactories() {
    using namespace Client::SDK;
    using std::make_shared;
    AccountServiceManager::AddAccountServiceFactory(make_shared<AccountServiceDeviceFactory>());
    AccountServiceManager::AddAccountServiceFactory(make_shared<AccountServiceLocalFactory>());
    AccountServiceManager::AddAccountServiceFactory(make_shared<Normal::AccountServiceNormalFactory>());
    AccountServiceManager::AddAccountServiceFactory(
        make_shared<GoogleAccount::AccountServiceGoogleFactory>(make_shared<Desktop::GoogleSignIn>()));
    AppEventManager::AddAppEventDispatcherFactory(make_shared<Client::SDK::Narvo::AppEventDispatcherNarvoFactory>());
    Facebook::RegisterFactories(make_shared<Desktop::FacebookSdk>());
    Firebase::RegisterFactories(make_shared<Desktop::FirebaseSdk>());
    SDKManager::AddSDKFactory(make_shared<Max::SDKMaxFactory>(make_shared<Desktop::MaxSdk>()));
    // This factory gets a function that makes a new PlayReview at each call, whereas the other SDK
    // objects are made once, here.
    ReviewServiceManager::SetReviewServiceFactory(
        make_shared<GooglePlay::ReviewServiceGooglePlayFactory>([] { return make_shared<Desktop::PlayReview>(); }));
}

// All five modules exist before the first initialisation begins. A false result is only logged and
// the next module still gets its turn, but an exception would leave the coroutine and skip the
// rest.
engine::Task<> StartModules() {
    using namespace Client::SDK;
    using Client::Engine;
    // The reference is not kept, because this function does not initialise the SDK manager.
    Engine::CreateModule<SDKManager>();
    auto& accounts = Engine::CreateModule<AccountServiceManager>();
    auto& analytics = Engine::CreateModule<AppEventManager>();
    auto& ads = Engine::CreateModule<RewardVideoAdManager>();
    auto& reviews = Engine::CreateModule<ReviewServiceManager>();
    // Each co_await finishes before the next Initialize is called, so the modules never initialise
    // side by side here.
    LogResult("Init Account Service Result: ", co_await accounts.Initialize());
    LogResult("Init App Event result: ", co_await analytics.Initialize());
    LogResult("Init Reward Video Ad Manager Result: ", co_await ads.Initialize());
    LogResult("Init Review Service Manager Result: ", co_await reviews.Initialize());
}

}  // namespace Narvo::ServiceSetup
