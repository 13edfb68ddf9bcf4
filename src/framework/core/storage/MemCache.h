#pragma once

#include <any>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/OrderedMap.h"

namespace Narvo::Core {

// Values of any type by key, for any thread. Texts of any kind are kept as std::string.
class MemCache {
public:
    template <class T>
    void SetValue(const std::string& key, T value) {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, std::string_view>) {
            Store(key, std::string(value));
        } else {
            Store(key, std::move(value));
        }
    }
    void DeleteValue(const std::string& key);

    // Nothing when the key is absent; throws std::bad_any_cast for a value of another type.
    template <class T>
    std::optional<T> FindValue(const std::string& key) const {
        const std::scoped_lock hold(_lock);
        const std::any* value = _cache.Find(key);
        if (!value) return std::nullopt;
        return std::optional<T>(std::in_place, std::any_cast<const T&>(*value));
    }

    template <class T>
    T GetValue(const std::string& key, T defaultValue) const {
        return FindValue<T>(key).value_or(std::move(defaultValue));
    }

    // One "key:value" line an entry. An empty std::any has no text form, and throws.
    std::string ToString() const;

private:
    void Store(const std::string& key, std::any value);

    mutable std::mutex _lock;
    engine::OrderedMap<std::string, std::any> _cache;
};

// The same operations on one shared cache.
class MemCacheUtils {
public:
    template <class T>
    static void SetValue(const std::string& key, T value) {
        _cache.SetValue(key, std::move(value));
    }
    static void DeleteValue(const std::string& key) { _cache.DeleteValue(key); }
    template <class T>
    static T GetValue(const std::string& key, T defaultValue) {
        return _cache.GetValue<T>(key, std::move(defaultValue));
    }
    static std::string ToString() { return _cache.ToString(); }

private:
    static inline MemCache _cache;
};

}  // namespace Narvo::Core
