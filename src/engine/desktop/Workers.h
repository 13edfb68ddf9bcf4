#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads that share out batches of tasks with the one that hands them over.
class Workers {
public:
    using Task = std::function<void()>;
    // How many tasks of a batch have still to end.
    using Batch = std::shared_ptr<int>;

    // Each thread runs `prepare` before its first task; returns once they all have.
    Workers(int count, Task prepare);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    int Count() const { return static_cast<int>(_threads.size()); }
    // Returns when every task has run. A task that throws is logged as a failure.
    void RunAll(std::vector<Task>& tasks);
    // Hands the tasks over and returns. They must last until the batch has ended. An urgent batch goes before those
    // that wait.
    Batch Start(std::vector<Task>& tasks, bool urgent = false);
    bool HasEnded(const Batch& batch);
    // Helps with the batch, and returns once it has ended.
    void Wait(const Batch& batch);

    // One for each core but the caller's, up to seven, started at the first call. Its threads know the fonts.
    static Workers& Shared();

private:
    struct Waiting {
        Task* Run;
        Batch Of;
    };

    void Serve(const Task& prepare);
    void RunNext(std::unique_lock<std::mutex>& hold, std::deque<Waiting>::iterator next);

    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<Waiting> _waiting;
    int _preparing = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
