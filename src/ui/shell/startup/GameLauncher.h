#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "framework/client/tasks/TaskExecutor.h"

// The entry component: fixes how the application runs, starts the module engine and creates the modules.
class GameLauncher : public engine::Component {
public:
    // Starts the outside SDKs when the start-up chain reaches it. The chain goes on whether they start or not.
    class InitSDK : public Narvo::Task {
    public:
        void Run(Narvo::TaskExecutor& executor) override;

    private:
        engine::Task<> Initialize(engine::Handle<Narvo::TaskExecutor> executor);
    };

    static void InitAppliaction();
    // Static, since it goes on after the first scene has taken the launcher with it.
    static engine::Task<> CreateGameModules();

private:
    void WhenCreated() override;
    void WhenStarted() override { CreateGameModules(); }
};
