/*
 * Keeps the entries in a linked list, in the order they were added, and an index from each key to
 * its place in that list. Look-ups go through the index and walks through the list, so a change to
 * one must be matched in the other. List nodes do not move, which keeps the stored iterators valid
 * while other entries come and go.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {

// A map that is walked in the order of insertion. References to its values stay valid until they are erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Of several entries with the same key, the first is kept.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    // A copied index would point into the other map's list, so it is built anew.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taken by value, so it serves copies and moves alike. Swapping lists keeps their nodes, so
    // the iterators in the swapped index still hold.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    // Casting const away is allowed here because the other find changes nothing.
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return _index.contains(key); }

    // Null when the key is absent.
    Value* Find(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value& at(const Key& key) {
        if (auto* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    // An absent key is added at the end with a value-initialised value, so reading through this
    // can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // A key already present keeps its value and place, and the arguments are not moved from.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }

    // Throws when the key is there already.
    Value& Add(const Key& key, Value value) {
        const auto [entry, added] = try_emplace(key, std::move(value));
        if (!added) throw std::invalid_argument("The key is already in the map");
        return entry->second;
    }

    iterator erase(const_iterator entry) {
        // The index goes first, since the key is read from the entry that the next line destroys.
        _index.erase(entry->first);
        return _entries.erase(entry);
    }
    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: the same entries added in another order do not compare equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    std::map<Key, iterator> _index;
};

}  // namespace engine
