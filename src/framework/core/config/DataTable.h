#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/tables/CsvGrammar.h"
#include "framework/core/tables/DataTable.h"
#include "framework/core/text/StringConverter.h"

namespace Narvo::Core {

// One row of a table, read through the string converter. A column that it lacks throws, as does text that doesn't
// convert.
class DataRow {
public:
    using Texts = CsvGrammar::Cells;
    using Column = Config::DataRow::Column;

    // Logs a name that is no field, and gives -1.
    int GetFieldIndex(std::string_view name) const;
    const std::string& GetString(Column column) const;

    template <class T>
    T Get(Column column) const {
        return StringConverter::ConvertTo<T>(GetString(column));
    }
    template <class T>
    T GetEnum(Column column) const {
        const std::string& text = GetString(column);
        return Parse::Require(Parse::Enum<T>(text, Parse::LetterCase::Exact), text);
    }
    template <class T>
    std::vector<T> GetList(Column column, char separator = '|') const {
        return StringConverter::ConvertToList<T>(GetString(column), separator);
    }
    template <class T>
    std::vector<std::vector<T>> GetListList(Column column, char separator1 = '|', char separator2 = ':') const {
        return StringConverter::ConvertToListList<T>(GetString(column), separator1, separator2);
    }
    template <class K, class V>
    engine::OrderedMap<K, V> GetDict(Column column, char separator1 = '|', char separator2 = ':') const {
        return StringConverter::ConvertToDict<K, V>(GetString(column), separator1, separator2);
    }

    std::shared_ptr<const Texts> Fields = std::make_shared<Texts>();
    Texts Values;
};

// A table whose columns can be changed. Its rows share its list of field names, so it can be moved but not copied.
class DataTable {
public:
    explicit DataTable(CsvGrammar::Grid grid = {});
    DataTable(DataTable&&) = default;
    DataTable& operator=(DataTable&&) = default;

    // Both log what doesn't fit the table, and then change nothing.
    void RemoveField(const std::string& name);
    void AddColumn(std::string name, DataRow::Texts values);

    std::shared_ptr<DataRow::Texts> Fileds;
    std::vector<DataRow> DataRows;
};

}  // namespace Narvo::Core
