#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that share out the drawing of a frame. The thread that asks takes part, and gets its answer when every
// part is done, so a frame never shows anything half drawn. Idle threads sleep.
class Workers {
public:
    // The threads for drawing, one fewer than the machine has cores and at most seven.
    static Workers& ForDrawing();

    explicit Workers(std::size_t threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // The threads and the caller.
    std::size_t Count() const { return _threads.size() + 1; }

    // Calls `job` once for each number below `count`, on any of the threads, and returns when all calls have returned.
    // The numbers below `ownCount` are the caller's alone, which does them first. The first exception thrown is thrown
    // again here, once the others are done. Only one thread calls, and never from a job.
    void Run(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t ownCount = 0);

private:
    void Serve();
    // Takes jobs of the current run until none is left. Returns with the lock held.
    void TakeJobs(std::unique_lock<std::mutex>& lock);

    std::mutex _lock;
    std::condition_variable _begun;
    std::condition_variable _ended;
    const std::function<void(std::size_t)>* _job = nullptr;
    std::size_t _count = 0;
    std::size_t _next = 0;
    std::size_t _unfinished = 0;
    std::exception_ptr _failure;
    bool _quitting = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
