#include "framework/client/tasks/DelayTaskService.h"

#include "engine/Numbers.h"
#include "framework/client/modules/Engine.h"
#include "framework/client/tasks/ScheduleService.h"

namespace Narvo {
namespace {

engine::Routine CallAfter(float seconds, DelayTaskService::TaskCallback callback) {
    co_await engine::WaitForRealSeconds{seconds};
    callback();
}

}  // namespace

engine::RoutineHandle DelayTaskService::Run(float delayTime, TaskCallback callback) {
    return StartRoutine(CallAfter(delayTime, std::move(callback)));
}

namespace Client {

void DelayTaskService::OnCreate(const std::any&) {
    Engine::Require<DelayTaskService, ScheduleService>();
}

std::uint32_t DelayTaskService::AddTask(float delayTime, std::function<void()> callback) {
    return ScheduleService::Instance().AddTask(engine::FloorToInt(delayTime * 1000), 0, std::move(callback));
}

void DelayTaskService::CancelTask(std::uint32_t timerId) {
    ScheduleService::Instance().CancelTask(timerId);
}

}  // namespace Client
}  // namespace Narvo
