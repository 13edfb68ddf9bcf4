#pragma once

#include <optional>

// A model lists the fields that it shares with its save record once, as calls of `copy(live, saved)`.
// These two give that list its direction.

struct CopyIntoRecord {
    template <class Live, class Saved>
    void operator()(const Live& live, Saved& saved) const {
        saved = live;
    }
};

struct CopyFromRecord {
    template <class Live, class Saved>
    void operator()(Live& live, const Saved& saved) const {
        live = saved;
    }

    // What the file lacks stays as a new career has it.
    template <class Value>
    void operator()(Value& live, const std::optional<Value>& saved) const {
        if (saved) live = *saved;
    }
};
