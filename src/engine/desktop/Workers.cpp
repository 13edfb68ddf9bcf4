#include "engine/desktop/Workers.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/desktop/Typesetter.h"

namespace engine {

Workers::Workers(int count, Task prepare) {
    _threads.reserve(static_cast<std::size_t>(std::max(count, 0)));
    _preparing = count;
    for (int i = 0; i < count; ++i) _threads.emplace_back([this, prepare] { Serve(prepare); });
    // Idle threads hold no lock, which keeps a fork that follows safe.
    std::unique_lock hold(_lock);
    _done.wait(hold, [this] { return _preparing == 0; });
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
    Wait(Start(tasks, true));
}

Workers::Batch Workers::Start(std::vector<Task>& tasks, bool urgent) {
    auto batch = std::make_shared<int>(static_cast<int>(tasks.size()));
    {
        const std::scoped_lock hold(_lock);
        auto place = urgent ? _waiting.begin() : _waiting.end();
        for (Task& task : tasks) place = std::next(_waiting.insert(place, {&task, batch}));
    }
    _wake.notify_all();
    return batch;
}

bool Workers::HasEnded(const Batch& batch) {
    const std::scoped_lock hold(_lock);
    return *batch == 0;
}

void Workers::Wait(const Batch& batch) {
    std::unique_lock hold(_lock);
    while (true) {
        const auto mine = std::ranges::find(_waiting, batch, &Waiting::Of);
        if (mine == _waiting.end()) break;
        RunNext(hold, mine);
    }
    _done.wait(hold, [&] { return *batch == 0; });
}

void Workers::Serve(const Task& prepare) {
    Log::Guard(prepare);
    std::unique_lock hold(_lock);
    if (--_preparing == 0) _done.notify_all();
    while (true) {
        _wake.wait(hold, [this] { return _stopping || !_waiting.empty(); });
        if (_waiting.empty()) return;
        RunNext(hold, _waiting.begin());
    }
}

void Workers::RunNext(std::unique_lock<std::mutex>& hold, std::deque<Waiting>::iterator next) {
    const Waiting task = *next;
    _waiting.erase(next);
    hold.unlock();
    Log::Guard(*task.Run);
    hold.lock();
    if (--*task.Of == 0) _done.notify_all();
}

Workers& Workers::Shared() {
    static Workers shared(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7),
                          Typesetter::Prepare);
    return shared;
}

}  // namespace engine
