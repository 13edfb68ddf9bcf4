#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "engine/OrderedMap.h"
#include "engine/Task.h"

namespace Narvo::Core {

class IStorage;

// Texts and numbers by key, saved as one map with every change. Using it before Init has finished throws.
class KvStorage : public engine::Object {
public:
    explicit KvStorage(std::string storageFilePath, std::shared_ptr<IStorage> storage = nullptr);

    engine::Task<bool> Init();

    int GetInt(const std::string& key, int defaultValue) const;
    double GetDouble(const std::string& key, double defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetInt(const std::string& key, int value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAllKey();
    bool HasKey(const std::string& key) const { return _data.value().contains(key); }
    // A view that follows later changes.
    auto GetAllKeys() const { return std::views::keys(_data.value()); }

private:
    using Data = engine::OrderedMap<std::string, std::string>;

    void Save();

    std::string _storageFilePath;
    std::shared_ptr<IStorage> _storage;
    std::optional<Data> _data;
};

// Every object of this class reaches the one shared store.
class KvStrageUtils {
public:
    static inline Core::KvStorage KvStorage{"__KvStorage"};

    static engine::Task<bool> Init() { return KvStorage.Init(); }

    int GetInt(const std::string& key, int defaultValue) const { return KvStorage.GetInt(key, defaultValue); }
    double GetDouble(const std::string& key, double defaultValue) const {
        return KvStorage.GetDouble(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const {
        return KvStorage.GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) { KvStorage.SetInt(key, value); }
    void SetDouble(const std::string& key, double value) { KvStorage.SetDouble(key, value); }
    void SetString(const std::string& key, const std::string& value) { KvStorage.SetString(key, value); }
    void DeleteKey(const std::string& key) { KvStorage.DeleteKey(key); }
    void DeleteAllKey() { KvStorage.DeleteAllKey(); }
    bool HasKey(const std::string& key) const { return KvStorage.HasKey(key); }
    auto GetAllKeys() const { return KvStorage.GetAllKeys(); }
};

}  // namespace Narvo::Core
