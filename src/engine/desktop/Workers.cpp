/*
 * Shares numbered jobs between a fixed set of threads and the caller of Run. Run sets the job and
 * its counters under `_lock` and wakes the threads; then they and the caller draw numbers in
 * TakeJobs, which gives up the lock while a job runs. Whoever finishes the last shared job signals
 * `_ended`.
 */
#include "engine/desktop/Workers.h"

#include <algorithm>
#include <utility>

namespace engine {

Workers& Workers::ForDrawing() {
    constexpr std::size_t MostThreads = 7;
    // hardware_concurrency may be 0, which the clamp lifts to 1 so that the subtraction cannot
    // wrap: 0 gives no threads, 4 gives 3 and 16 gives 7.
    static Workers workers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostThreads + 1) - 1);
    return workers;
}

Workers::Workers(std::size_t threads) {
    _threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(_lock);
        // Set under the lock, or a thread that has just tested its condition could go to sleep and
        // miss the wake-up.
        _quitting = true;
    }
    _begun.notify_all();
    for (auto& thread : _threads) thread.join();
}

void Workers::Run(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t ownCount) {
    ownCount = std::min(ownCount, count);
    // One shared job is not worth waking a thread for. The loop still runs every job before it
    // throws, as the threaded path does.
    if (count - ownCount <= 1 || _threads.empty()) {
        std::exception_ptr failure;
        for (std::size_t i = 0; i < count; ++i) {
            try {
                job(i);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
        return;
    }
    std::unique_lock lock(_lock);
    _job = &job;
    _count = count;
    _next = ownCount;
    _unfinished = count - ownCount;
    _failure = nullptr;
    _begun.notify_all();
    // Kept apart from `_failure`, as it is caught without the lock.
    std::exception_ptr ownFailure;
    if (ownCount > 0) {
        lock.unlock();
        try {
            for (std::size_t i = 0; i < ownCount; ++i) job(i);
        } catch (...) {
            ownFailure = std::current_exception();
        }
        lock.lock();
    }
    TakeJobs(lock);
    // The numbers may have run out while other threads are still inside their last jobs, which use
    // the caller's `job`.
    _ended.wait(lock, [this] { return _unfinished == 0; });
    _job = nullptr;
    const auto failure = std::exchange(_failure, nullptr);
    if (ownFailure) std::rethrow_exception(ownFailure);
    if (failure) std::rethrow_exception(failure);
}

void Workers::Serve() {
    std::unique_lock lock(_lock);
    while (true) {
        _begun.wait(lock, [this] { return _quitting || (_job && _next < _count); });
        if (_quitting) return;
        TakeJobs(lock);
    }
}

void Workers::TakeJobs(std::unique_lock<std::mutex>& lock) {
    while (_job && _next < _count) {
        const std::size_t index = _next++;
        const auto& job = *_job;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !_failure) _failure = failure;
        if (--_unfinished == 0) _ended.notify_all();
    }
}

}  // namespace engine
