/*
 * Turns the chain's single result into one of two callbacks, and lets others append tasks to its
 * last link.
 */
#include "services/game-layer/startup/SDKManager.h"

#include "engine/Log.h"

namespace Narvo::SDK {

void SDKManager::Init(std::function<void()> initSucc, std::function<void()> initFailed) {
    Execute([initSucc = std::move(initSucc), initFailed = std::move(initFailed)](bool succeeded) {
        // An empty std::function tests false, so a missing callback is skipped.
        if (const auto& callback = succeeded ? initSucc : initFailed) callback();
    });
}

void SDKThirdPart::AddThirdPartSDK(Task& task) {
    tasks.emplace_back(task);
    engine::Log::Info("Add Third Part SDK: " + task.GetTaskName());
}

}  // namespace Narvo::SDK
