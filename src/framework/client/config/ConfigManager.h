#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/client/config/DataTable.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Keeps enciphered CSV tables by resource name, and finds rows by the integer in their first column. For one thread.
class ConfigManager : public Core::Singleton<ConfigManager> {
public:
    // The row index of each key; the first row of a key counts.
    using KeyRowMap = std::map<int, int>;

    static ConfigManager& getInstance() { return Instance(); }

    // A missing resource is kept as an empty table. A reload also forgets the table's key index.
    std::shared_ptr<const DataTable> getConfigTable(const std::string& configName, bool reload = false);
    const KeyRowMap& getKeyRowMap(const DataTable& table, const std::string& configName);
    // -1 when no row has the key.
    int findLineByKey(const DataTable& table, const std::string& configName, int key);
    std::optional<DataRow> getDataRow(const std::string& configName, int key);
    // Throws when no row has the key.
    std::string getValue(const std::string& configName, const std::string& fieldName, int key);

private:
    std::map<std::string, std::shared_ptr<const DataTable>> _data_table_map;
    std::map<std::string, KeyRowMap> _key_row_maps;
};

}  // namespace Narvo
