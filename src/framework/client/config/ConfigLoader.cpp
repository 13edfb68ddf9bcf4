/*
 * Decrypts a CSV resource with the DES key from the settings, parses it and passes its rows to
 * typed objects. The loader templates give ReadRows a callback that adds an object to their list,
 * and ReadRows then fills that object through LoadRow.
 */
#include "framework/client/config/ConfigLoader.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/crypto/DesEncryptor.h"

namespace Narvo::Config {

std::optional<DataTable> FindEncipheredTable(const std::string& name) {
    const auto bytes = engine::Resources::Load(name + ".bytes");
    if (!bytes) return std::nullopt;
    return CSVService::LoadTables(DesEncryptor::DecryptToString(*bytes, Settings::Current().DesKey));
}

void ConfigBase::LoadRow(const DataRow& row) {
    // Set before FromRow, so that an override can already use Id().
    _id = row.GetInt32("id");
    FromRow(row);
}

void IConfigLoader::ReadRows(const std::string& tableName, const std::function<ConfigBase&()>& appendRow) {
    DataTable table;
    try {
        auto found = FindEncipheredTable(tableName);
        // Thrown so that a missing resource takes the same path as a failed decryption or parse:
        // one log entry and no rows.
        if (!found) throw std::runtime_error("There is no such resource");
        table = *std::move(found);
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("load data table <{}> with exception:{}", tableName, error.what()));
        return;
    }
    if (table.getRowCount() == 0) engine::Log::Error("GameConfigManager table count <= 0, path: {}", tableName);

    for (int index = 0; index < table.getRowCount(); ++index) {
        try {
            // The object is added before it is filled, so a row that throws stays in the list with
            // the fields read so far, and the loop goes on.
            appendRow().LoadRow(table.getDataRow(index));
        } catch (const std::exception& error) {
            engine::Log::Failure(fmt::format("Table name:{}, error:{}", tableName, error.what()));
        }
    }
}

void IConfigLoader::ReportRepeatedId(const std::string& tableName, int id) {
    engine::Log::Error("table {} An item with the same key has already been added. Key: {}", tableName, id);
}

}  // namespace Narvo::Config
