#include "app/services/GameServices.h"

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

GameServices::GameServices() {
    Framework::Prepare();
    GameManager::Initialize();
    _localServices = LocalServices::StartUnlessHosted();
    if (const auto damaged = _localServices ? _localServices->DamagedWallet() : std::nullopt)
        DamagedWalletNotice::Post(damaged->filename());

    SDK::GameLink::AccountId = [] { return RecordManager::Instance().GetAccountId(); };
    SDK::GameLink::SetNetworkErrorReason = [](const std::string& reason) { GameManager::NetwordErrorReason = reason; };
    Logger::AccountIdSource = [] { return RecordManager::Instance().GetAccountId().value_or(""); };
    ServiceSetup::RegisterDesktopFactories();
}

GameServices::~GameServices() {
    engine::Scene::Shutdown();
    engine::Preferences::Save();
    engine::Http::CancelAll();
    ScreenHost::Install(nullptr);
}

void GameServices::Install() {
    Framework::InstallServices();
    ServiceSetup::InstallGameLayer();
}
