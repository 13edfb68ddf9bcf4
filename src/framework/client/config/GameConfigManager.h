#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/OrderedMap.h"
#include "framework/client/config/ConfigManager.h"
#include "framework/core/tables/CSVService.h"
#include "framework/core/text/StringConverter.h"

// A constructor can't reach the hooks of a derived class. One that overrides them therefore uses the constructor that
// does not load, and ends its own with _addConfigs or Load.
namespace Narvo {

// A configuration object that knows its id.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual int cfg_id() const = 0;
    virtual void fromRow(const DataRow& row) = 0;
};

// A configuration object whose key is the first column of its row.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;
    virtual void FromRow(const DataRow& row) = 0;
};

// The objects of an enciphered table by key. A bad row or a repeated key throws, and what was read before it stays.
template <class K, class V = void>
class GameConfigManager {
    static_assert(std::derived_from<V, IGameConfig>);

public:
    using Map = engine::OrderedMap<K, std::shared_ptr<V>>;

    explicit GameConfigManager(std::string path) : _cfg_path(std::move(path)) { Load(); }
    virtual ~GameConfigManager() = default;

    void Load(bool reload = false) {
        const std::scoped_lock hold(_lock);
        if (std::exchange(_begun, true) && !reload) return;
        _config_map.clear();
        const DataTable table = CSVService::getInstance().FetchRows(_cfg_path);
        for (int index = 0; index < table.getRowCount(); ++index) AddRow(table.getDataRow(index));
        OnConfigAllLoaded();
    }

    const Map& ConfigMap() const { return _config_map; }
    std::shared_ptr<V> GetConfig(const K& key) const {
        const auto* config = _config_map.Find(key);
        return config ? *config : nullptr;
    }
    std::shared_ptr<V> getConfig(const K& key) const { return GetConfig(key); }

protected:
    struct LoadLater {};
    GameConfigManager(std::string path, LoadLater) : _cfg_path(std::move(path)) {}

    virtual void OnConfigLoaded(const K& /*key*/, V& /*config*/) {}
    virtual void OnConfigAllLoaded() {}

private:
    static K ReadKey(const DataRow& row) {
        if constexpr (requires(K key) { key.has_value(); }) {
            return Core::StringConverter::ConvertTo<typename K::value_type>(row.getString(0));
        } else if constexpr (std::is_enum_v<K>) {
            return row.GetEnum<K>(0);
        } else {
            return Core::StringConverter::ConvertTo<K>(row.getString(0));
        }
    }

    void AddRow(const DataRow& row) {
        const auto config = std::make_shared<V>();
        config->FromRow(row);
        const K key = ReadKey(row);
        if (_config_map.contains(key)) engine::Log::Info(row.getString(0));
        OnConfigLoaded(key, *_config_map.Add(key, config));
    }

    std::string _cfg_path;
    Map _config_map;
    bool _begun = false;
    std::recursive_mutex _lock;
};

// The objects of ConfigManager's tables by id. A bad row is logged and kept, and the last row of an id counts.
template <class T>
class GameConfigManager<T, void> {
    static_assert(std::derived_from<T, IConfig>);

public:
    GameConfigManager() = default;
    explicit GameConfigManager(const std::string& path) { _addConfigs(path); }
    virtual ~GameConfigManager() = default;

    template <std::derived_from<T> U = T>
    void _addConfigs(const std::string& path) {
        const auto table = ConfigManager::getInstance().getConfigTable(path);
        if (table->getRowCount() == 0) engine::Log::Error("GameConfigManager table count <= 0, path: {}", path);
        for (int index = 0; index < table->getRowCount(); ++index) {
            const auto config = std::make_shared<U>();
            try {
                config->fromRow(table->getDataRow(index));
            } catch (const std::exception& error) {
                engine::Log::Failure(fmt::format("Table name:{}, error:{}", path, error.what()));
            }
            dic_config[config->cfg_id()] = config;
            initializeConfig(*config);
        }
    }

    // Null also when the object is no U.
    template <std::derived_from<T> U = T>
    std::shared_ptr<U> getConfig(int id) const {
        const auto* config = dic_config.Find(id);
        return config ? std::dynamic_pointer_cast<U>(*config) : nullptr;
    }

    std::vector<std::shared_ptr<T>> getAllConfig() const {
        std::vector<std::shared_ptr<T>> configs;
        for (const auto& entry : dic_config) configs.push_back(entry.second);
        return configs;
    }

    engine::OrderedMap<int, std::shared_ptr<T>> dic_config;

protected:
    virtual void initializeConfig(T& /*config*/) {}
};

}  // namespace Narvo
