#include "engine/desktop/Workers.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/desktop/Typesetter.h"

namespace engine {

Workers::Workers(int count, Task prepare) {
    _threads.reserve(static_cast<std::size_t>(std::max(count, 0)));
    _running = count;
    for (int i = 0; i < count; ++i) _threads.emplace_back([this, prepare] { Serve(prepare); });
    // Idle threads hold no lock, which keeps a fork that follows safe.
    std::unique_lock hold(_lock);
    _done.wait(hold, [this] { return _running == 0; });
}

Workers::~Workers() {
    {
        const std::scoped_lock hold(_lock);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void Workers::RunAll(std::vector<Task>& tasks) {
    std::unique_lock hold(_lock);
    for (Task& task : tasks) _waiting.push_back(&task);
    _wake.notify_all();
    while (!_waiting.empty()) RunNext(hold);
    _done.wait(hold, [this] { return _waiting.empty() && _running == 0; });
}

void Workers::Serve(const Task& prepare) {
    Log::Guard(prepare);
    std::unique_lock hold(_lock);
    if (--_running == 0) _done.notify_all();
    while (true) {
        _wake.wait(hold, [this] { return _stopping || !_waiting.empty(); });
        if (_waiting.empty()) return;
        RunNext(hold);
    }
}

void Workers::RunNext(std::unique_lock<std::mutex>& hold) {
    Task* task = _waiting.front();
    _waiting.pop_front();
    ++_running;
    hold.unlock();
    Log::Guard(*task);
    hold.lock();
    if (--_running == 0 && _waiting.empty()) _done.notify_all();
}

Workers& Workers::Shared() {
    static Workers shared(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7),
                          [] { Typesetter::Prepare(); });
    return shared;
}

}  // namespace engine
