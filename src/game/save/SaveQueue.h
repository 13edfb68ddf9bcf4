#pragma once

#include <vector>

#include "engine/Signal.h"
#include "game/save/ISaveObject.h"

// The objects that wait to be written. However often one is added in a frame, it is written once.
// One that fails stays dirty and is tried again later; it does not keep the others from being written.
// An object's Save packs its bytes in the frame and leaves the disk to the save writer, whose failed writes are
// retried and told of here as well, on the frame's thread.
class SaveQueue {
public:
    static constexpr double RetrySeconds = 5;

    // Called when writing begins to fail, and not again until everything has been written.
    engine::Signal<> Failing;

    void Add(ISaveObject& object);
    // Forgets the object's request.
    void Remove(ISaveObject& object);
    void Clear();

    // Writes what is due. `held`, if any, keeps waiting.
    void Update(const ISaveObject* held = nullptr);
    // The same, without waiting for the time of a retry; the writer is left to write it.
    void WriteAll(const ISaveObject* held = nullptr);
    // WriteAll, and returns when the writer has written all it can, as TakeResults then tells.
    void Flush(const ISaveObject* held = nullptr);
    // Tells of the writes that failed since the last look, and whether anything is still failing.
    void TakeResults();

private:
    struct Entry {
        ISaveObject* Object = nullptr;
        double RetryAt = 0;  // 0 until it has failed
    };

    void Write(const ISaveObject* held, double dueBy);
    void TakeWriteFailures();
    void Fail();

    std::vector<Entry> _entries;
    double _writesRetryAt = 0;
    bool _failing = false;
};
