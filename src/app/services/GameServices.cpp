/*
 * Starts what lies beneath the screens and takes it down in a fixed order. The constructor
 * prepares the framework and the local services, then hands the lower layers callbacks into the
 * records and the game manager, which they cannot reach themselves. The service objects come
 * later, through Install, which the application hooks in before its first scene.
 */
#include "app/services/GameServices.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Http.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "framework/client/Framework.h"
#include "framework/client/log/Logger.h"
#include "game/career/GameManager.h"
#include "game/panels/DamagedWalletNotice.h"
#include "game/panels/ScreenHost.h"
#include "game/save/RecordManager.h"
#include "local-services/LocalServices.h"
#include "services/GameLink.h"
#include "services/ServiceSetup.h"

using namespace Narvo;

namespace {

std::unique_ptr<LocalServices> StartLocalServices() {
    const auto wallet = engine::Application::DataFolder() / LocalServices::WalletFile;
    // Read before the services start, because the start may create the file; comparing before and
    // after shows a wallet made just now.
    const bool hadWallet = std::filesystem::exists(wallet);
    auto services = LocalServices::StartUnlessHosted();
    if (const auto damaged = services ? services->DamagedWallet() : std::nullopt) {
        DamagedWalletNotice::Post(damaged->filename());
    } else if (!hadWallet && std::filesystem::exists(wallet) && RecordManager::IsMiniRecordsFileExist()) {
        // Career records exist although the wallet file appeared only during this start.
        DamagedWalletNotice::Post("");
    }
    return services;
}

}  // namespace

GameServices::GameServices() {
    Framework::Prepare();
    GameManager::Initialize();
    _localServices = StartLocalServices();

    SDK::GameLink::AccountId = [] { return RecordManager::Instance().GetAccountId(); };
    SDK::GameLink::SetNetworkErrorReason = [](const std::string& reason) { GameManager::NetwordErrorReason = reason; };
    Logger::AccountIdSource = [] { return RecordManager::Instance().GetAccountId().value_or(""); };
    ServiceSetup::RegisterDesktopFactories();
}

GameServices::~GameServices() {
    // The scene goes first, so that settings changed while it closes are still saved. The local
    // services stop last, as a member is destroyed after this body.
    engine::Scene::Shutdown();
    engine::Preferences::Save();
    engine::Http::CancelAll();
    ScreenHost::Install(nullptr);
}

void GameServices::Install() {
    Framework::InstallServices();
    ServiceSetup::InstallGameLayer();
}
