/*
 * Holds a table as one list of field names, shared by the rows, and a list of cells per row. Cells
 * belong to fields by position alone, so a column change must edit the names and the rows
 * together.
 */
#include "framework/core/config/DataTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/Log.h"

namespace Narvo::Core {

int DataRow::GetFieldIndex(std::string_view name) const {
    const auto found = std::ranges::find(*Fields, name);
    if (found != Fields->end()) return static_cast<int>(found - Fields->begin());
    Log::Error(fmt::format("Cant Not Find Filed: {}, All Fields Are: {}", name, engine::Strings::Join(*Fields, ",")));
    return -1;
}

const std::string& DataRow::GetString(Column column) const {
    // An unknown name gives -1, which becomes a huge index, so at() throws std::out_of_range, as
    // it does for a row that is too short.
    return Values.at(static_cast<std::size_t>(column.Name ? GetFieldIndex(*column.Name) : column.Index));
}

DataTable::DataTable(CsvGrammar::Grid grid) : Fileds(std::make_shared<DataRow::Texts>(std::move(grid.Fields))) {
    for (auto& values : grid.Rows) DataRows.push_back({Fileds, std::move(values)});
}

void DataTable::RemoveField(const std::string& name) {
    const auto found = std::ranges::find(*Fileds, name);
    if (found == Fileds->end()) return Log::Warning("Invalid Field: " + name);
    const auto index = found - Fileds->begin();
    Fileds->erase(found);
    for (DataRow& row : DataRows) {
        // A row too short to have this cell stays as it is.
        if (index < std::ssize(row.Values)) row.Values.erase(row.Values.begin() + index);
    }
}

void DataTable::AddColumn(std::string name, DataRow::Texts values) {
    if (values.size() != DataRows.size()) return Log::Error("Invalid Data Count");
    for (std::size_t i = 0; i < values.size(); ++i) {
        DataRows[i].Values.resize(Fileds->size());  // or a ragged row would have it under another field
        DataRows[i].Values.push_back(std::move(values[i]));
    }
    // The name is added last because the resize above counts the fields before it.
    Fileds->push_back(std::move(name));
}

}  // namespace Narvo::Core
