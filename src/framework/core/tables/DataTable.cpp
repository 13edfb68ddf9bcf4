#include "framework/core/tables/DataTable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "framework/core/tables/CSVService.h"
#include "framework/core/text/StringConverter.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Config {
namespace {

namespace Strings = engine::Strings;
using Core::StringConverter::ConvertTo;

int IndexOf(const DataRow::Texts& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name);
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

template <class T>
std::vector<T> ConvertAll(const DataRow::Texts& pieces) {
    std::vector<T> values;
    for (const std::string& piece : pieces) values.push_back(ConvertTo<T>(piece));
    return values;
}

template <class K, class V>
engine::OrderedMap<K, V> ConvertPairs(const DataRow::Texts& pieces) {
    engine::OrderedMap<K, V> pairs;
    for (const std::string& piece : pieces) {
        const auto parts = Strings::Split(piece, ':');
        if (parts.size() < 2) throw FormatError(piece, "pair");
        pairs.try_emplace(ConvertTo<K>(parts[0]), ConvertTo<V>(parts[1]));
    }
    return pairs;
}

}  // namespace

std::string DataRow::ValueAt(int index) const {
    const auto column = static_cast<std::size_t>(index);
    if (column < _values.size()) return _values[column];
    if (column < _fields->size()) return "";
    throw std::out_of_range(fmt::format("The row has no column {}", index));
}

std::string DataRow::GetKeyString(std::string_view name) const {
    const int index = IndexOf(*_fields, name);
    if (index >= 0) return ValueAt(index);
    engine::Log::Info("can not find filed: {}", name);
    return "";
}

std::string DataRow::GetString(Column column) const {
    if (!column.Name) return ValueAt(column.Index);
    return Strings::ReplaceAll(Strings::ReplaceAll(GetKeyString(*column.Name), "\\n", "\n"), "<br>", "\n");
}

bool DataRow::GetBool(Column column) const {
    return GetString(column) != "0";
}

std::uint8_t DataRow::GetInt8(Column column) const {
    return ConvertTo<std::uint8_t>(GetString(column));
}

std::int8_t DataRow::GetSByte(Column column) const {
    return ConvertTo<std::int8_t>(GetString(column));
}

std::int16_t DataRow::GetInt16(Column column) const {
    return ConvertTo<std::int16_t>(GetString(column));
}

std::uint16_t DataRow::GetUnshort(Column column) const {
    return ConvertTo<std::uint16_t>(GetString(column));
}

int DataRow::GetInt32(Column column) const {
    return ConvertTo<int>(GetString(column));
}

std::int64_t DataRow::GetInt64(Column column) const {
    return ConvertTo<std::int64_t>(GetString(column));
}

float DataRow::GetFloat32(Column column) const {
    return ConvertTo<float>(GetString(column));
}

double DataRow::GetFloat64(Column column) const {
    return ConvertTo<double>(GetString(column));
}

DataRow::Texts DataRow::GetStringArray(Column column, std::string_view delimiter) const {
    const std::string text = GetString(column);
    Texts pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = delimiter.empty() ? text.size() : std::min(text.find(delimiter, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

std::vector<std::uint8_t> DataRow::GetInt8Array(Column column) const {
    return ConvertAll<std::uint8_t>(GetStringArray(column, "|"));
}

std::vector<std::int16_t> DataRow::GetInt16Array(Column column) const {
    return ConvertAll<std::int16_t>(GetStringArray(column, "|"));
}

std::vector<int> DataRow::GetInt32Array(Column column, std::string_view delimiter) const {
    return ConvertAll<int>(GetStringArray(column, delimiter));
}

std::vector<float> DataRow::GetFloat32Array(Column column, std::string_view delimiter) const {
    return ConvertAll<float>(GetStringArray(column, delimiter));
}

engine::OrderedMap<int, std::string> DataRow::GetIntStringDic(Column column) const {
    return ConvertPairs<int, std::string>(GetStringArray(column, "|"));
}

engine::OrderedMap<int, int> DataRow::GetIntIntDic(Column column) const {
    return ConvertPairs<int, int>(GetStringArray(column, "|"));
}

engine::OrderedMap<int, float> DataRow::GetIntFloatDic(Column column) const {
    return ConvertPairs<int, float>(GetStringArray(column, "|"));
}

engine::OrderedMap<std::string, int> DataRow::GetStringIntDic(Column column) const {
    return ConvertPairs<std::string, int>(GetStringArray(column, "|"));
}

BigNumber::BigNumber DataRow::GetBigNumber(Column column) const {
    const Texts parts = GetStringArray(column, ":");
    if (parts.empty()) throw FormatError("", "big number");
    return {ConvertTo<float>(parts[0]), parts.size() > 1 ? ConvertTo<int>(parts[1]) : 0};
}

int DataTable::filedIndex(std::string_view name) const {
    return IndexOf(*_fileds, name);
}

void DataTable::insertRow(DataRow row) {
    row.SetFields(_fileds);
    _data_rows.push_back(std::move(row));
}

DataRow::Texts CSVService::parseLine(std::string_view line) {
    return Narvo::CSVService::parseLine2(line);
}

DataRow::Texts CSVService::parseLine2(std::string_view line) {
    return Narvo::CSVService::parseLine2(line);
}

DataTable CSVService::LoadTables(std::string_view text) {
    CsvGrammar::Grid grid = CsvGrammar::ParseTable(text, parseLine2);
    DataTable table;
    table.setFileds(std::move(grid.Fields));
    for (auto& values : grid.Rows) {
        DataRow row;
        row.SetValues(std::move(values));
        table.insertRow(std::move(row));
    }
    return table;
}

DataTable CSVService::LoadTableFromFile(const std::string& name) {
    if (const auto bytes = engine::Resources::Load(name + ".csv"))
        return LoadTables(StringUtils::BytesToString(*bytes));
    engine::Log::Failure(name + " is null ,can not load", engine::LogType::Log);
    return {};
}

}  // namespace Narvo::Config
