#pragma once

#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "framework/client/Framework.h"
#include "framework/client/modules/Engine.h"
#include "support/EngineTest.h"

// A running framework: the in-game services and the framework's own modules. Frames wait for the requests under way.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        engine::Http::SetFramesWait(true);
        Narvo::Framework::Prepare();
        Narvo::Framework::InstallServices();
        Narvo::Client::Engine::Initialize(false);
        Narvo::Framework::CreateModules();
    }
    ~FrameworkTest() override { engine::Http::CancelAll(); }
};
