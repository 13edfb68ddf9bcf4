#pragma once

#include <memory>

#include "local-services/LocalServices.h"
#include "services/ServiceSetup.h"
#include "services/game-layer/startup/SDKManager.h"
#include "support/FrameworkTest.h"

// The base of fixtures that need the framework and the services.
class ServicesTest : public FrameworkTest {
protected:
    // Everything that the game has by the end of its start-up chain, on the local services unless a host is set.
    void StartServices() {
        _localServices = LocalServices::StartUnlessHosted();
        Narvo::ServiceSetup::InstallGameLayer();
        Narvo::ServiceSetup::RegisterDesktopFactories();
        engine::FrameLoop::Await(Narvo::ServiceSetup::StartModules());
        ASSERT_TRUE(RunStartUpChain());
    }

    static bool RunStartUpChain() {
        const engine::CompletionSource<bool> ended;
        Narvo::SDK::SDKManager::Instance().Init([ended] { ended.SetResult(true); },
                                                [ended] { ended.SetResult(false); });
        return engine::FrameLoop::Await(ended.GetTask());
    }

    std::unique_ptr<LocalServices> _localServices;
};
