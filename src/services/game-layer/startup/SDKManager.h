#pragma once

#include <functional>

#include "engine/SceneObject.h"
#include "framework/client/tasks/TaskExecutor.h"
#include "services/game-layer/startup/SceneInstance.h"

namespace Narvo::SDK {

// The chain of start-up tasks that the loading screen runs before it loads the tables.
class SDKManager : public SequentialTaskExecutor, public SceneInstance<SDKManager> {
public:
    // Calls the first when every task has completed, the second when the chain gives up. Either may be empty.
    void Init(std::function<void()> initSucc, std::function<void()> initFailed);

protected:
    void WhenCreated() override { BecomeInstance(); }
};

// The chain's last link, to which the game and the outside SDKs append tasks of their own.
class SDKThirdPart : public SequentialTaskExecutor, public SceneInstance<SDKThirdPart> {
public:
    std::string GetTaskName() const override { return "SDKThirdPart"; }

    void AddThirdPartSDK(Task& task);

    // Creates the task on this chain's object, so that it lives as long as the chain, and appends it.
    template <class T>
    T& AddThirdPartSDK() {
        T& task = GetObject().AddComponent<T>();
        AddThirdPartSDK(task);
        return task;
    }

protected:
    void WhenCreated() override { BecomeInstance(); }
};

}  // namespace Narvo::SDK
