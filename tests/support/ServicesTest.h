#pragma once

#include <memory>

#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "framework/client/Framework.h"
#include "framework/client/modules/Engine.h"
#include "local-services/LocalServices.h"
#include "services/ServiceSetup.h"
#include "services/game-layer/startup/SDKManager.h"
#include "support/EngineTest.h"

// The base of fixtures that need the framework and the services. A frame waits for the requests under way.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        engine::Http::SetFramesWait(true);
        Narvo::Framework::Prepare();
        Narvo::Framework::InstallServices();
        Narvo::Client::Engine::Initialize(false);
        Narvo::Framework::CreateModules();
    }
    ~ServicesTest() override { engine::Http::CancelAll(); }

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
