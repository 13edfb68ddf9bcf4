#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "framework/core/IdGenerator.h"

namespace Narvo::Core {

// Runs callbacks at moments of the server-adjusted clock, given in milliseconds.
class ITimer {
public:
    virtual ~ITimer() = default;
    // An interval of 0 means once.
    virtual std::uint32_t AddTask(std::int64_t startTime, std::uint32_t intervalTime,
                                  std::function<void()> callback) = 0;
    virtual void CancelTask(std::uint32_t timerId) = 0;
};

// A timer queue that its owner ticks. A repeating timer counts from the tick that ran it and never catches up.
class Timer : public ITimer {
public:
    std::uint32_t AddTask(std::int64_t startTime, std::uint32_t intervalTime, std::function<void()> callback) override;
    // A timer that the current tick has already found due still runs once.
    void CancelTask(std::uint32_t timerId) override;
    void Tick();

private:
    struct TimerInfo {
        std::uint32_t Id = 0;
        std::int64_t NextTime = 0;
        std::uint32_t IntervalTime = 0;
        bool Canceled = false;
        std::function<void()> Callback;
    };

    void Run(TimerInfo& timer, std::int64_t now);
    void Drop(std::uint32_t timerId);

    CommonIdGenerator _idGenerator;
    std::map<std::uint32_t, TimerInfo> _timerDict;
    std::set<std::pair<std::int64_t, std::uint32_t>> _timerQueue;  // by time, then by id
};

}  // namespace Narvo::Core
