/*
 * Loads a CSV file into rows whose cells are found by column name. ReadSheet pairs each line's
 * cells with the header, and Text looks one up, throwing if the column isn't there.
 */
#include "Sheet.h"

#include <stdexcept>

#include "engine/Files.h"
#include "framework/core/tables/CsvGrammar.h"

// The reference is into the row, so it lasts no longer than the row does.
const std::string& SheetRow::Text(const std::string& column) const {
    const auto cell = _cells.find(column);
    if (cell == _cells.end()) throw std::runtime_error("A row has no column " + column);
    return cell->second;
}

std::vector<SheetRow> ReadSheet(const std::filesystem::path& file) {
    const auto text = engine::Files::Read(file);
    if (!text) throw std::runtime_error("There is no " + file.string());

    const auto [header, lines] = Narvo::CsvGrammar::ParseTable(*text, [](std::string_view line) {
        Narvo::CsvGrammar::Cells cells;
        if (!Narvo::CsvGrammar::SplitLine(line, cells)) throw std::runtime_error("A quote is not closed");
        return cells;
    });
    std::vector<SheetRow> rows;
    for (const auto& values : lines) {
        std::map<std::string, std::string> cells;
        // A row shorter than the header throws here, and cells beyond the header are ignored.
        for (std::size_t column = 0; column < header.size(); ++column) cells[header[column]] = values.at(column);
        rows.emplace_back(std::move(cells));
    }
    return rows;
}
