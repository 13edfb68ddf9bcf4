/*
 * Completes its start-up task without waiting, while a routine looks for an account id every 20
 * real seconds until there is one.
 */
#include "services/game-layer/startup/SDKConfig.h"

#include "engine/Log.h"
#include "services/GameLink.h"

void SDKConfigUploadLog::Run(Narvo::TaskExecutor& parent) {
    StartRoutine(WaitForAccountId());
    parent.OnChildTaskCompleted();
}

engine::Routine SDKConfigUploadLog::WaitForAccountId() {
    while (!Narvo::SDK::GameLink::AccountId()) {
        engine::Log::Info("Has Not Login, Try After 20s");
        co_await engine::WaitForRealSeconds{20};
    }
}
