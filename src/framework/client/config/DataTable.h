#pragma once

#include <string_view>
#include <utility>

#include "framework/core/tables/DataTable.h"

namespace Narvo {

// A row as ConfigManager and the game-config classes hand it out: Config::DataRow under this family's names.
class DataRow : public Config::DataRow {
public:
    DataRow() = default;
    explicit DataRow(Config::DataRow row) : Config::DataRow(std::move(row)) {}

    void setFields(std::shared_ptr<const Texts> fields) { SetFields(std::move(fields)); }
    void setValues(Texts values) { SetValues(std::move(values)); }

    auto getString(Column column) const { return GetString(column); }
    auto getKeyString(std::string_view name) const { return GetKeyString(name); }
    auto getBool(Column column) const { return GetBool(column); }
    auto getInt8(Column column) const { return GetInt8(column); }
    auto getInt16(Column column) const { return GetInt16(column); }
    auto getInt32(Column column) const { return GetInt32(column); }
    auto getInt64(Column column) const { return GetInt64(column); }
    auto getFloat32(Column column) const { return GetFloat32(column); }
    auto getFloat64(Column column) const { return GetFloat64(column); }
    auto getDouble(int index) const { return GetDouble(index); }

    auto getStringArray(Column column, std::string_view delimiter) const { return GetStringArray(column, delimiter); }
    auto getInt8Array(Column column) const { return GetInt8Array(column); }
    auto getInt16Array(Column column) const { return GetInt16Array(column); }
    auto getInt32Array(Column column, std::string_view delimiter = "|") const {
        return GetInt32Array(column, delimiter);
    }
    auto getFloat32Array(Column column, std::string_view delimiter = "|") const {
        return GetFloat32Array(column, delimiter);
    }
};

// A text table of such rows. They are handed out as copies, which a reload can't take away.
class DataTable : public Config::DataTable {
public:
    DataTable() = default;
    explicit DataTable(Config::DataTable table) : Config::DataTable(std::move(table)) {}

    DataRow getDataRow(int index) const { return DataRow(Config::DataTable::getDataRow(index)); }
};

}  // namespace Narvo
