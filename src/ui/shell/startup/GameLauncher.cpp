#include "ui/shell/startup/GameLauncher.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/Framework.h"
#include "framework/client/modules/Engine.h"
#include "framework/client/modules/TimeAdjustService.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "services/ServiceSetup.h"
#include "services/game-layer/startup/SDKManager.h"
#include "services/module-layer/SDKManager.h"

using namespace engine;
namespace Client = Narvo::Client;

constexpr const char* AssetAddressOverride = "__hotfix_downloadurl";

void GameLauncher::WhenCreated() {
    InitAppliaction();
    Client::Engine::Initialize(false);
}

void GameLauncher::InitAppliaction() {
    Application::Settings() = {
        .TargetFrameRate = 60, .RunInBackground = true, .PreferBackgroundLoading = true, .KeepScreenAwake = true};
}

Task<> GameLauncher::CreateGameModules() {
    Narvo::Framework::CreateModules();
    Narvo::SDK::SDKThirdPart::Instance().AddThirdPartSDK<InitSDK>();
    co_await Narvo::ServiceSetup::StartModules();

    if (Preferences::HasKey(AssetAddressOverride)) {
        Client::ProjectConfig::SetConfig(Client::ProjectConfig::AssetDownloadUrlKey,
                                         Preferences::GetString(AssetAddressOverride));
    }
    Client::Engine::CreateModule<Client::TimeAdjustService>(
        Client::TimeAdjustService::CreateParam{Narvo::Settings::Current().ServerTimeUrl()});
}

void GameLauncher::InitSDK::Run(Narvo::TaskExecutor& executor) {
    Initialize(executor);
}

engine::Task<> GameLauncher::InitSDK::Initialize(Handle<Narvo::TaskExecutor> executor) {
    Log::Info("Init sdk....");
    try {
        co_await Client::SDK::SDKManager::Instance().Initialize();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    Log::Info("Init sdk end....");
    executor->OnChildTaskCompleted();
}
