/*
 * Runs the Save of each waiting object in the order they were added, while the writer behind
 * RecordLogic does the disk work. Failures come from two places: a Save that throws delays its own
 * entry, and a write that fails later is collected from the writer and delays the writer's retry.
 * Both lead to Fail, and _failing drops back once no entry and no failed write is left.
 */
#include "game/save/SaveQueue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Clock.h"
#include "engine/FileWriter.h"
#include "engine/Log.h"
#include "game/save/RecordLogic.h"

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
    const double now = engine::Clock::RealTime();
    // Failures are taken first, because a new one moves _writesRetryAt 5 seconds ahead and so
    // holds back the Retry below.
    TakeWriteFailures();
    if (_writesRetryAt <= now) RecordLogic::Writer().Retry();
    Write(held, now);
}

void SaveQueue::WriteAll(const ISaveObject* held) {
    TakeWriteFailures();
    RecordLogic::Writer().Retry();
    Write(held, std::numeric_limits<double>::infinity());
}

void SaveQueue::Flush(const ISaveObject* held) {
    WriteAll(held);
    RecordLogic::AwaitWrites();
    TakeResults();
}

void SaveQueue::TakeResults() {
    TakeWriteFailures();
    if (_entries.empty() && !RecordLogic::Writer().HasFailures()) _failing = false;
}

void SaveQueue::Write(const ISaveObject* held, double dueBy) {
    // By index, because a Save may add further objects.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        // The reference is to the object, not to its entry, so it stays valid when a Save grows
        // _entries; the entry itself is looked up again by index.
        ISaveObject& object = *_entries[index].Object;
        // After a failure at 100 s, RetryAt is about 105: an Update at 103 passes over the entry,
        // while the infinity from WriteAll takes it at once.
        if (!object.IsDirty || &object == held || _entries[index].RetryAt > dueBy) continue;
        if (engine::Log::Guard([&] { object.Save(); })) {
            object.IsDirty = false;
        } else {
            _entries[index].RetryAt = engine::Clock::RealTime() + RetrySeconds;
            Fail();
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Object->IsDirty; });
    if (_entries.empty() && !RecordLogic::Writer().HasFailures()) _failing = false;
}

// Each failed attempt is logged as a failed Save is, and the writes are tried again when an object would be.
void SaveQueue::TakeWriteFailures() {
    const auto errors = RecordLogic::Writer().TakeFailures();
    for (const auto& error : errors) engine::Log::Guard([&] { std::rethrow_exception(error); });
    if (errors.empty()) return;
    _writesRetryAt = engine::Clock::RealTime() + RetrySeconds;
    Fail();
}

void SaveQueue::Fail() {
    if (!std::exchange(_failing, true)) Failing();
}
