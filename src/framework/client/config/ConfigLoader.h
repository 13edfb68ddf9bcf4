#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "framework/core/tables/DataTable.h"

namespace Narvo::Config {

// Deciphers the resource of that name with the ending ".bytes". Nothing when there is none.
std::optional<DataTable> FindEncipheredTable(const std::string& name);

// A row of a typed table.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual int Id() const = 0;
    virtual void FromRow(const DataRow& row) = 0;
};

// A row whose id is the field "id".
class ConfigBase : public IConfig {
public:
    int Id() const override { return _id; }
    void SetId(int id) { _id = id; }
    void LoadRow(const DataRow& row);

private:
    int _id = 0;
};

// A typed table, filled from an enciphered CSV resource. A failed load is only logged.
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;
    virtual void LoadData(const std::string& tableName) = 0;

protected:
    // Loads each row of the resource into the object that `appendRow` adds for it.
    static void ReadRows(const std::string& tableName, const std::function<ConfigBase&()>& appendRow);
    static void ReportRepeatedId(const std::string& tableName, int id);
};

// The rows in file order. One that fails to load is logged and still listed.
template <class T>
class ConfigLoader : public IConfigLoader {
public:
    virtual void ClearData() { _list.clear(); }
    void LoadData(const std::string& tableName) override {
        ReadRows(tableName, [this]() -> ConfigBase& { return *_list.emplace_back(std::make_shared<T>()); });
    }
    const std::vector<std::shared_ptr<T>>& GetConfigList() const { return _list; }

private:
    std::vector<std::shared_ptr<T>> _list;
};

// Also finds rows by id; the first row of an id answers.
template <class T>
class IdentityConfigTable : public ConfigLoader<T> {
public:
    void ClearData() override {
        ConfigLoader<T>::ClearData();
        _dic.clear();
    }

    void LoadData(const std::string& tableName) override {
        ConfigLoader<T>::LoadData(tableName);
        for (const auto& row : this->GetConfigList()) {
            if (!_dic.try_emplace(row->Id(), row).second) this->ReportRepeatedId(tableName, row->Id());
        }
    }

    engine::Ptr<const T> GetConfig(int id) const {
        const auto* row = _dic.Find(id);
        return row ? row->get() : nullptr;
    }
    const engine::OrderedMap<int, std::shared_ptr<T>>& GetDataDictionary() const { return _dic; }

private:
    engine::OrderedMap<int, std::shared_ptr<T>> _dic;
};

// The typed tables that have been loaded, one of each type.
class ConfigManager : public Core::Singleton<ConfigManager> {
public:
    // Always gives a newly loaded table, but only the first of its type is registered.
    template <class T>
    std::shared_ptr<T> LoadTable(const std::string& tableName) {
        auto table = std::make_shared<T>();
        table->LoadData("config/" + tableName);
        _tables.try_emplace(typeid(T), table);
        return table;
    }

    template <class T>
    std::shared_ptr<T> GetTable() const {
        const auto* table = _tables.Find(typeid(T));
        return table ? std::static_pointer_cast<T>(*table) : nullptr;
    }

private:
    engine::OrderedMap<std::type_index, std::shared_ptr<IConfigLoader>> _tables;
};

}  // namespace Narvo::Config
