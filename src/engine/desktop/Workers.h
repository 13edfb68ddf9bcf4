#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads that share out a batch of tasks with the one that hands it over.
class Workers {
public:
    using Task = std::function<void()>;

    // Each thread runs `prepare` before its first task; returns once they all have.
    Workers(int count, Task prepare);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    int Count() const { return static_cast<int>(_threads.size()); }
    // Returns when every task has run. A task that throws is logged as a failure.
    void RunAll(std::vector<Task>& tasks);

    // One for each core but the caller's, up to seven, started at the first call. Its threads know the fonts.
    static Workers& Shared();

private:
    void Serve(const Task& prepare);
    void RunNext(std::unique_lock<std::mutex>& hold);

    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<Task*> _waiting;
    int _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
