#include "framework/client/config/ConfigManager.h"

#include "framework/client/config/ConfigLoader.h"
#include "framework/core/tables/CSVService.h"

namespace Narvo {

// Here, and not with the rest of its class, because the key is one of the client's settings.
DataTable CSVService::FetchRows(const std::string& path, std::string_view) const {
    if (auto table = Config::FindEncipheredTable(path)) return DataTable(*std::move(table));
    engine::Log::Failure(path + " is null ,can not load", engine::LogType::Log);
    return {};
}

std::shared_ptr<const DataTable> ConfigManager::getConfigTable(const std::string& configName, bool reload) {
    auto& table = _data_table_map[configName];
    if (reload) {
        table = nullptr;
        _key_row_maps.erase(configName);
    }
    if (!table) table = std::make_shared<DataTable>(CSVService::getInstance().FetchRows(configName));
    return table;
}

const ConfigManager::KeyRowMap& ConfigManager::getKeyRowMap(const DataTable& table, const std::string& configName) {
    if (const auto known = _key_row_maps.find(configName); known != _key_row_maps.end()) return known->second;
    KeyRowMap rows;
    for (int index = 0; index < table.getRowCount(); ++index) rows.emplace(table.getDataRow(index).getInt32(0), index);
    return _key_row_maps[configName] = std::move(rows);
}

int ConfigManager::findLineByKey(const DataTable& table, const std::string& configName, int key) {
    const KeyRowMap& rows = getKeyRowMap(table, configName);
    const auto found = rows.find(key);
    return found == rows.end() ? -1 : found->second;
}

std::optional<DataRow> ConfigManager::getDataRow(const std::string& configName, int key) {
    const auto table = getConfigTable(configName);
    const int index = findLineByKey(*table, configName, key);
    if (index < 0) return std::nullopt;
    return table->getDataRow(index);
}

std::string ConfigManager::getValue(const std::string& configName, const std::string& fieldName, int key) {
    const auto row = getDataRow(configName, key);
    if (!row) throw std::out_of_range(fmt::format("The table {} has no key {}", configName, key));
    return row->getString(fieldName);
}

}  // namespace Narvo
