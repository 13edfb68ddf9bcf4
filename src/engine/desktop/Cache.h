#pragma once

#include <cstddef>
#include <map>
#include <utility>

namespace engine {

// Keeps what has been used lately. Once the new entries outweigh the budget, those not used since the last time go.
template <class Key, class Value>
class Cache {
public:
    explicit Cache(std::size_t budget) : _budget(budget) {}

    bool Has(const Key& key) const { return _recent.contains(key) || _older.contains(key); }

    // The reference lasts until the next call. `weigh` tells how much of the budget a value takes.
    template <class Make, class Weigh>
    const Value& Get(const Key& key, Make make, Weigh weigh) {
        if (const auto found = _recent.find(key); found != _recent.end()) return found->second;
        auto older = _older.extract(key);
        if (_weight > _budget) {
            _older = std::exchange(_recent, {});
            _weight = 0;
        }
        const Value& value =
            (older ? _recent.insert(std::move(older)).position : _recent.emplace(key, make()).first)->second;
        _weight += weigh(value);
        return value;
    }

private:
    std::size_t _budget;
    std::size_t _weight = 0;
    std::map<Key, Value> _recent;
    std::map<Key, Value> _older;
};

}  // namespace engine
