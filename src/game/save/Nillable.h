#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/OrderedMap.h"

// A collection of a save record, which a file may hold as nil.
// To the game an absent one is simply empty; it is written back as nil until something is put into it.
template <class Collection>
class Nillable : public Collection {
public:
    using Collection::Collection;
    Nillable() = default;
    Nillable(Collection items) : Collection(std::move(items)) {}
    Nillable(std::nullopt_t) : _nil(true) {}

    bool IsAbsent() const { return _nil && this->empty(); }

private:
    bool _nil = false;
};

template <class T>
using SaveList = Nillable<std::vector<T>>;

template <class Key, class Value>
using SaveMap = Nillable<engine::OrderedMap<Key, Value>>;
