#pragma once

#include <cstdint>
#include <functional>

#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Calls back once after some seconds of real time.
class DelayTaskService : public NarvoSingleton<DelayTaskService> {
public:
    using TaskCallback = std::function<void()>;

    engine::RoutineHandle Run(float delayTime, TaskCallback callback);
    void StopTask(const engine::RoutineHandle& handle) { StopRoutine(handle); }
};

namespace Client {

// Calls back once after some seconds of the server-adjusted clock. Needs the schedule service.
class DelayTaskService : public IModule, public ModuleSingleton<DelayTaskService> {
public:
    void OnCreate(const std::any& createParam) override;

    std::uint32_t AddTask(float delayTime, std::function<void()> callback);
    void CancelTask(std::uint32_t timerId);
};

}  // namespace Client
}  // namespace Narvo
