#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Field.h"
#include "engine/OrderedMap.h"
#include "framework/core/tables/CsvGrammar.h"
#include "framework/core/text/Parse.h"

namespace Narvo {

class DataTable;

// A column that a row takes through a setter instead of into a member.
template <class Row, class Value>
struct CsvProperty {
    std::string_view Name;
    void (Row::*Set)(Value);
};

template <class Row, class Value>
CsvProperty(const char*, void (Row::*)(Value)) -> CsvProperty<Row, Value>;

// Binds CSV lines onto row objects by header name, whatever the letter case. A row type lists its members, inherited
// ones included, as `static constexpr auto Fields = std::tuple{engine::Field{"id", &Row::id}, ...}`, and may list
// setters as `Properties`, a tuple of CsvProperty. Main thread only.
class CSVService {
public:
    using HeaderMap = engine::OrderedMap<std::string, int>;

    static CSVService& getInstance();
    // Reads an enciphered table (client/config/DataTable.h). A missing resource is logged and gives an empty one.
    DataTable FetchRows(const std::string& path, std::string_view bundleName = {}) const;

    // The cells in one shared list, valid until the next call.
    static const CsvGrammar::Cells& parseLine(std::string_view line);
    static CsvGrammar::Cells parseLine2(std::string_view line);
    // Column indexes by name, without the comment columns, whose names begin with "#".
    static HeaderMap ParseHeader(std::string_view headerLine);

    // Throws FormatError, also for an empty number.
    template <class T>
    static T ParseString(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return Parse::Require(Parse::Boolean(text), text);
        } else if constexpr (std::is_integral_v<T>) {
            return Parse::Require(Parse::IntegerOrHex<T>(text), text);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Parse::Require(Parse::Real<T>(text), text);
        } else if constexpr (std::is_enum_v<T>) {
            return Parse::Require(Parse::Enum<T>(text, Parse::LetterCase::Ignore), text);
        } else {
            return T(std::string(text));
        }
    }

    // Sets the property and the field of that name; answers whether the row has either.
    template <class T>
    static bool SetField(std::string_view name, std::string_view text, T& row) {
        return Assign(FindSetters<T>(name), text, row);
    }

    // Answers whether any member was set.
    template <class T>
    static bool ParseLineToObject(std::string_view line, const HeaderMap& header, T& row) {
        return BindLine(line, BindColumns<T>(header), row);
    }

    // The rows in file order. A text without a header, or one cell that doesn't convert, throws.
    template <class T>
    static std::vector<T> LoadObjects(std::string_view text) {
        const auto lines = CsvGrammar::Lines(text);
        if (lines.empty()) throw std::runtime_error("The table has no header line");
        const auto columns = BindColumns<T>(ParseHeader(lines.front()));
        std::vector<T> rows;
        rows.reserve(lines.size() - 1);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!BindLine(lines[i], columns, rows.emplace_back())) rows.pop_back();
        }
        return rows;
    }

private:
    template <class T>
    using Setters = std::vector<std::function<void(T&, std::string_view)>>;

    template <class T>
    struct Column {
        std::size_t Index;
        Setters<T> Targets;
    };

    template <class T, class Row, class Value>
    static void Set(const CsvProperty<Row, Value>& property, T& row, std::string_view text) {
        (row.*property.Set)(ParseString<std::remove_cvref_t<Value>>(text));
    }

    template <class T, class Field>
    static void Set(const Field& field, T& row, std::string_view text) {
        auto& member = row.*field.Member;
        member = ParseString<std::remove_cvref_t<decltype(member)>>(text);
    }

    template <class T, class Members>
    static void AddFirstMatch(const Members& members, std::string_view name, Setters<T>& setters) {
        const auto add = [&](const auto& member) {
            if (!Parse::SameName(member.Name, name, Parse::LetterCase::Ignore)) return false;
            setters.push_back([member](T& row, std::string_view text) { Set(member, row, text); });
            return true;
        };
        std::apply([&](const auto&... member) { static_cast<void>((add(member) || ...)); }, members);
    }

    template <class T>
    static Setters<T> FindSetters(std::string_view name) {
        Setters<T> setters;
        if constexpr (requires { T::Properties; }) {
            AddFirstMatch<T>(T::Properties, name, setters);
        }
        AddFirstMatch<T>(T::Fields, name, setters);
        return setters;
    }

    template <class T>
    static std::vector<Column<T>> BindColumns(const HeaderMap& header) {
        std::vector<Column<T>> columns;
        for (const auto& [name, index] : header) {
            columns.push_back({static_cast<std::size_t>(index), FindSetters<T>(name)});
        }
        return columns;
    }

    template <class T>
    static bool Assign(const Setters<T>& setters, std::string_view text, T& row) {
        for (const auto& set : setters) set(row, text);
        return !setters.empty();
    }

    template <class T>
    static bool BindLine(std::string_view line, const std::vector<Column<T>>& columns, T& row) {
        const auto& cells = parseLine(line);
        bool anySet = false;
        for (const auto& column : columns) {
            if (column.Index < cells.size()) {
                anySet |= Assign(column.Targets, cells[column.Index], row);
            } else {
                WarnOfMissingCell(line);
            }
        }
        return anySet;
    }

    static void WarnOfMissingCell(std::string_view line);
};

}  // namespace Narvo
