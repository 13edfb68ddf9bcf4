/*
 * Keeps tasks in _timerDict by id and their next moments in _timerQueue, sorted by time. Tick
 * takes the due entries off the queue, drops the canceled ones and runs the rest; Run then drops a
 * one-time task or queues a repeating one again. CancelTask only sets a flag, so the id stays
 * taken until the queue reaches it.
 */
#include "framework/core/time/Timer.h"

#include <vector>

#include "framework/core/Log.h"
#include "framework/core/time/TimeUtils.h"

namespace Narvo::Core {

std::uint32_t Timer::AddTask(std::int64_t startTime, std::uint32_t intervalTime, std::function<void()> callback) {
    const std::uint32_t id = _idGenerator.GenerateId();
    _timerDict[id] = {.Id = id, .NextTime = startTime, .IntervalTime = intervalTime, .Callback = std::move(callback)};
    _timerQueue.emplace(startTime, id);
    return id;
}

void Timer::CancelTask(std::uint32_t timerId) {
    if (const auto found = _timerDict.find(timerId); found != _timerDict.end()) found->second.Canceled = true;
}

void Timer::Tick() {
    const std::int64_t now = TimeUtils::NowMs();
    std::vector<std::uint32_t> due;
    while (!_timerQueue.empty() && _timerQueue.begin()->first <= now) {
        const std::uint32_t id = _timerQueue.extract(_timerQueue.begin()).value().second;
        if (_timerDict.at(id).Canceled) {
            Drop(id);
        } else {
            due.push_back(id);
        }
    }
    // Callbacks run after the queue has been read, so a task that one of them adds, even if
    // already due, waits for the next Tick.
    for (const std::uint32_t id : due) Run(_timerDict.at(id), now);
}

void Timer::Run(TimerInfo& timer, std::int64_t now) {
    // A throwing callback is logged, so the other due timers still run and a repeating one is
    // still queued again.
    try {
        timer.Callback();
    } catch (const std::exception& error) {
        Log::Exception("Timer tick catch exception", error);
    }
    if (timer.IntervalTime == 0) {
        Drop(timer.Id);
    } else {
        // With an interval of 100, a timer due at 1000 but ticked at 1250 is next due at 1350.
        timer.NextTime = now + timer.IntervalTime;
        _timerQueue.emplace(timer.NextTime, timer.Id);
    }
}

void Timer::Drop(std::uint32_t timerId) {
    _timerDict.erase(timerId);
    _idGenerator.ReturnId(timerId);
}

}  // namespace Narvo::Core
