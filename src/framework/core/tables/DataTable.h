#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "framework/core/math/BigNumber.h"
#include "framework/core/text/Parse.h"

namespace Narvo::Config {

// One row of a text table. A column is named by its index, which gives the cell as it is, or by its field, which also
// turns "\n" and "<br>" into line breaks. Cells beyond a short row are empty; text that doesn't convert throws.
class DataRow {
public:
    using Texts = std::vector<std::string>;

    // An index or a field name.
    struct Column {
        Column(int index) : Index(index) {}
        Column(const char* field) : Name(field) {}
        Column(const std::string& field) : Name(field) {}

        int Index = 0;
        std::optional<std::string_view> Name;
    };

    void SetFields(std::shared_ptr<const Texts> fields) { _fields = std::move(fields); }
    void SetValues(Texts values) { _values = std::move(values); }

    std::string GetString(Column column) const;
    // By field, without the line breaks.
    std::string GetKeyString(std::string_view name) const;
    // False only for "0".
    bool GetBool(Column column) const;
    std::uint8_t GetInt8(Column column) const;
    std::int8_t GetSByte(Column column) const;
    std::int16_t GetInt16(Column column) const;
    std::uint16_t GetUnshort(Column column) const;
    int GetInt32(Column column) const;
    std::int64_t GetInt64(Column column) const;
    float GetFloat32(Column column) const;
    double GetFloat64(Column column) const;
    double GetDouble(Column column) const { return GetFloat64(column); }

    // Empty pieces are dropped.
    Texts GetStringArray(Column column, std::string_view delimiter) const;
    std::vector<std::uint8_t> GetInt8Array(Column column) const;
    std::vector<std::int16_t> GetInt16Array(Column column) const;
    std::vector<int> GetInt32Array(Column column, std::string_view delimiter = "|") const;
    std::vector<float> GetFloat32Array(Column column, std::string_view delimiter = "|") const;

    // From "1:10|2:20". The first pair of a key wins.
    engine::OrderedMap<int, std::string> GetIntStringDic(Column column) const;
    engine::OrderedMap<int, int> GetIntIntDic(Column column) const;
    engine::OrderedMap<int, float> GetIntFloatDic(Column column) const;
    engine::OrderedMap<std::string, int> GetStringIntDic(Column column) const;

    template <class T>
    T GetEnum(Column column) const {
        const std::string text = GetString(column);
        return Parse::Require(Parse::Enum<T>(text, Parse::LetterCase::Exact), text);
    }

    // From "1.5:3", or from a value alone.
    BigNumber::BigNumber GetBigNumber(Column column) const;

private:
    std::string ValueAt(int index) const;

    std::shared_ptr<const Texts> _fields = std::make_shared<Texts>();
    Texts _values;
};

// Rows of texts under one list of field names.
class DataTable {
public:
    void setFileds(DataRow::Texts fields) { _fileds = std::make_shared<DataRow::Texts>(std::move(fields)); }
    const DataRow::Texts& getFields() const { return *_fileds; }
    // -1 when there is no such field.
    int filedIndex(std::string_view name) const;

    void insertRow(DataRow row);
    const DataRow& getDataRow(int index) const { return _data_rows.at(static_cast<std::size_t>(index)); }
    int getRowCount() const { return static_cast<int>(_data_rows.size()); }

private:
    std::shared_ptr<const DataRow::Texts> _fileds = std::make_shared<DataRow::Texts>();
    std::vector<DataRow> _data_rows;
};

// Makes text tables of CSV.
namespace CSVService {

DataRow::Texts parseLine(std::string_view line);
DataRow::Texts parseLine2(std::string_view line);
DataTable LoadTables(std::string_view text);
// Takes the resource's name without ".csv". A missing resource is logged and gives an empty table.
DataTable LoadTableFromFile(const std::string& name);

}  // namespace CSVService
}  // namespace Narvo::Config
