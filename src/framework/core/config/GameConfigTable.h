#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "framework/core/Log.h"
#include "framework/core/config/GameConfigParser.h"

namespace Narvo::Core {

// Configuration objects that are found by one, two or three keys.
template <class KeyT>
class IGameConfigT1 {
public:
    virtual ~IGameConfigT1() = default;
    virtual KeyT GetKey() const = 0;
};

template <class KeyT1, class KeyT2>
class IGameConfigT2 {
public:
    virtual ~IGameConfigT2() = default;
    virtual KeyT1 GetKey1() const = 0;
    virtual KeyT2 GetKey2() const = 0;
};

template <class KeyT1, class KeyT2, class KeyT3>
class IGameConfigT3 : public IGameConfigT2<KeyT1, KeyT2> {
public:
    virtual KeyT3 GetKey3() const = 0;
};

// Finds the bytes of a table; nothing, when it has none of that name.
class IGameConfigLoader {
public:
    virtual ~IGameConfigLoader() = default;
    virtual std::optional<std::string> Load(const std::string& tableName) = 0;
    virtual engine::Task<std::optional<std::string>> LoadAsync(std::string tableName) = 0;
};

// A table that a loader and a parser fill. Missing bytes are logged and give false; every other failure is thrown.
class IGameConfigTable : public engine::Object {
public:
    virtual bool Load(const std::string& tableName, IGameConfigLoader& loader, const IGameConfigParser& parser) = 0;
    virtual engine::Task<bool> LoadAsync(std::string tableName, std::shared_ptr<IGameConfigLoader> loader,
                                         std::shared_ptr<const IGameConfigParser> parser) = 0;
};

// The objects in the order of loading. A second load adds to the first.
template <class T>
class GameConfigTable : public IGameConfigTable {
public:
    using List = std::vector<std::shared_ptr<T>>;

    bool Load(const std::string& tableName, IGameConfigLoader& loader, const IGameConfigParser& parser) override {
        return AddAll(tableName, loader.Load(tableName), parser);
    }
    engine::Task<bool> LoadAsync(std::string tableName, std::shared_ptr<IGameConfigLoader> loader,
                                 std::shared_ptr<const IGameConfigParser> parser) override {
        const auto bytes = co_await loader->LoadAsync(tableName);
        co_return AddAll(tableName, bytes, *parser);
    }

    virtual void AddConfig(std::shared_ptr<T> config) { _list.push_back(std::move(config)); }
    const List& GetAllConfig() const { return _list; }

protected:
    template <class Key>
    using Index = engine::OrderedMap<Key, std::shared_ptr<T>>;

    // All the objects under the keys, in nested indexes; there may be fewer keys than levels.
    template <class Node, class... Keys>
    static List Under(const Node& node, const Keys&... keys) {
        List found;
        Collect(found, node, keys...);
        return found;
    }

    // The object under a full set of keys. When there is none, `missing` is logged with the keys in it.
    template <class Node, class... Keys>
    static engine::Ptr<const T> At(const Node& node, const char* missing, const Keys&... keys) {
        const List found = Under(node, keys...);
        if (!found.empty()) return found.front();
        Log::Error(fmt::format(fmt::runtime(missing), Printable(keys)...));
        return nullptr;
    }

private:
    bool AddAll(const std::string& tableName, const std::optional<std::string>& bytes,
                const IGameConfigParser& parser) {
        if (!bytes) {
            Log::Error("Load Table " + tableName + " Failed");
            return false;
        }
        for (auto& config : parser.Parse<T>(*bytes)) AddConfig(std::move(config));
        return true;
    }

    static void Collect(List& found, const std::shared_ptr<T>& config) { found.push_back(config); }
    template <class Key, class Value>
    static void Collect(List& found, const engine::OrderedMap<Key, Value>& index) {
        for (const auto& entry : index) Collect(found, entry.second);
    }
    template <class Key, class Value, class... Rest>
    static void Collect(List& found, const engine::OrderedMap<Key, Value>& index, const Key& key, const Rest&... rest) {
        if (const Value* inner = index.Find(key)) Collect(found, *inner, rest...);
    }

    template <class Key>
    static auto Printable(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return fmt::underlying(key);
        } else {
            return key;
        }
    }

    List _list;
};

// In the keyed tables a repeated key throws, and leaves its object in the list only.

template <class KeyT, std::derived_from<IGameConfigT1<KeyT>> ConfigT>
class GameConfigTableT1 : public GameConfigTable<ConfigT> {
    using Base = GameConfigTable<ConfigT>;

public:
    void AddConfig(std::shared_ptr<ConfigT> config) override {
        Base::AddConfig(config);
        _dic.Add(config->GetKey(), config);
    }

    engine::Ptr<const ConfigT> GetConfig(const KeyT& key) const {
        return Base::At(_dic, "Can not find config with key: {0}", key);
    }

private:
    typename Base::template Index<KeyT> _dic;
};

template <class KeyT1, class KeyT2, std::derived_from<IGameConfigT2<KeyT1, KeyT2>> ConfigT>
class GameConfigTableT2 : public GameConfigTable<ConfigT> {
    using Base = GameConfigTable<ConfigT>;

public:
    void AddConfig(std::shared_ptr<ConfigT> config) override {
        Base::AddConfig(config);
        _dic[config->GetKey1()].Add(config->GetKey2(), config);
    }

    auto GetConfigs(const KeyT1& key1) const { return Base::Under(_dic, key1); }
    engine::Ptr<const ConfigT> GetConfig(const KeyT1& key1, const KeyT2& key2) const {
        return Base::At(_dic, "Can not find config with key1: {0}, key2: {1}", key1, key2);
    }

private:
    engine::OrderedMap<KeyT1, typename Base::template Index<KeyT2>> _dic;
};

template <class KeyT1, class KeyT2, class KeyT3, std::derived_from<IGameConfigT3<KeyT1, KeyT2, KeyT3>> ConfigT>
class GameConfigTableT3 : public GameConfigTable<ConfigT> {
    using Base = GameConfigTable<ConfigT>;

public:
    void AddConfig(std::shared_ptr<ConfigT> config) override {
        Base::AddConfig(config);
        _dic[config->GetKey1()][config->GetKey2()].Add(config->GetKey3(), config);
    }

    auto GetConfigs(const KeyT1& key1) const { return Base::Under(_dic, key1); }
    auto GetConfigs(const KeyT1& key1, const KeyT2& key2) const { return Base::Under(_dic, key1, key2); }
    engine::Ptr<const ConfigT> GetConfig(const KeyT1& key1, const KeyT2& key2, const KeyT3& key3) const {
        return Base::At(_dic, "Can not find config with key1: {0}, key2: {1}, key3: {2}", key1, key2, key3);
    }

private:
    engine::OrderedMap<KeyT1, engine::OrderedMap<KeyT2, typename Base::template Index<KeyT3>>> _dic;
};

}  // namespace Narvo::Core
