#include "game/save/SaveQueue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"

void SaveQueue::Add(ISaveObject& object) {
    if (object.IsDirty) return;
    object.IsDirty = true;
    _entries.push_back({&object});
}

void SaveQueue::Remove(ISaveObject& object) {
    object.IsDirty = false;
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Object == &object; });
}

void SaveQueue::Clear() {
    for (const Entry& entry : _entries) entry.Object->IsDirty = false;
    _entries.clear();
}

void SaveQueue::Update(const ISaveObject* held) {
    Write(held, engine::Clock::RealTime());
}

void SaveQueue::Flush(const ISaveObject* held) {
    Write(held, std::numeric_limits<double>::infinity());
}

void SaveQueue::Write(const ISaveObject* held, double dueBy) {
    // By index, because a Save may add further objects.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        ISaveObject& object = *_entries[index].Object;
        if (!object.IsDirty || &object == held || _entries[index].RetryAt > dueBy) continue;
        if (engine::Log::Guard([&] { object.Save(); })) {
            object.IsDirty = false;
        } else {
            _entries[index].RetryAt = engine::Clock::RealTime() + RetrySeconds;
            if (!std::exchange(_failing, true)) Failing();
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Object->IsDirty; });
    if (_entries.empty()) _failing = false;
}
