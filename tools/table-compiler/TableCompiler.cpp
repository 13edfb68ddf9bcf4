/*
 * Compiles one CSV table into a row count followed by the rows' fields in binary. The file's name
 * picks the list of columns, the header line tells where each one stands in the source, and each
 * later line is checked and written in the order of the list. Compile drives this through
 * Compiler: the lines in order, header first, then Finish. The first error ends the work with a
 * SourceError that gives its place.
 */
#include "table-compiler/TableCompiler.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "framework/core/tables/BinaryWriter.h"
#include "framework/core/tables/CsvGrammar.h"
#include "framework/core/text/Parse.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/CoachConfig.h"
#include "game/config/tables/GameEventClubConfig.h"
#include "game/config/tables/PlayerConfig.h"
#include "game/config/tables/RoundConfig.h"
#include "game/config/tables/SeasonCDConfig.h"
#include "game/config/tables/WorldHonorConfig.h"
#include "game/config/tables/WorldMessageConfig.h"

namespace TableCompiler {
namespace {

using Narvo::Core::BinaryWriter;
using Narvo::CsvGrammar::Cells;

// Writes a cell in the form its field is stored in. The branch is chosen at compile time, so text
// and lists never reach the number parsers.
template <class Stored>
void WriteCell(BinaryWriter& writer, std::string_view cell) {
    if constexpr (std::is_same_v<Stored, std::string>) {
        writer.WriteString(cell);
    } else if constexpr (std::is_same_v<Stored, ByteList>) {
        // "1|2|3" becomes the count 3 and three bytes, and an empty cell just the count 0.
        const auto items = cell.empty() ? std::vector<std::string>() : engine::Strings::Split(cell, '|');
        writer.WriteCount(items.size());
        for (const auto& item : items) WriteCell<std::uint8_t>(writer, item);
    } else if constexpr (std::is_floating_point_v<Stored>) {
        writer.Write(Narvo::Parse::Require(Narvo::Parse::Real<Stored>(cell), cell));
    } else if (const auto number = Narvo::Parse::Integer<Stored>(cell)) {
        writer.Write(*number);
    } else {
        using Limits = std::numeric_limits<Stored>;
        // The range is that of the stored type, so an item of a byte list is told 0 to 255.
        throw std::runtime_error(
            fmt::format("'{}' is not a whole number from {} to {}", cell, Limits::min(), Limits::max()));
    }
}

// Joins a field of the binary row to its place in the source. Index means nothing until the header
// has been read.
struct Column {
    std::string_view Name;
    void (*Write)(BinaryWriter&, std::string_view);
    std::size_t Index = 0;  // in the source
};

// Unpacks the row type's tuple of fields into a list, pairing each name with the WriteCell for its
// stored type. The tuple's order becomes the order of the fields in the binary, whatever the order
// in the CSV.
template <class Row>
std::vector<Column> ColumnsOf() {
    const auto list = []<class... Fields>(const Fields&... field) {
        return std::vector<Column>{{field.Name, &WriteCell<typename Fields::Stored>}...};
    };
    return std::apply(list, Row::Fields);
}

std::vector<Column> ColumnsOfTable(const std::string& file) {
    const std::map<std::string, std::vector<Column>> tables{
        {"cfg_club", ColumnsOf<ClubConfig>()},
        {"cfg_coach", ColumnsOf<CoachConfig>()},
        {"cfg_gameEventClub", ColumnsOf<GameEventClubConfig>()},
        {"cfg_player", ColumnsOf<PlayerConfig>()},
        {"cfg_round", ColumnsOf<RoundConfig>()},
        {"cfg_seasonCD", ColumnsOf<SeasonCDConfig>()},
        {"cfg_worldHonor", ColumnsOf<WorldHonorConfig>()},
        {"cfg_worldMessage", ColumnsOf<WorldMessageConfig>()},
    };
    // "tables/cfg_club.csv" is looked up as "cfg_club", and upper and lower case matter.
    const auto found = tables.find(std::filesystem::path(file).stem());
    if (found == tables.end()) throw SourceError(file + ":1:1: this is not a binary table");
    return found->second;
}

// Takes a source line by line, the header first.
class Compiler {
public:
    explicit Compiler(const std::string& file) : _file(file), _columns(ColumnsOfTable(file)) {}

    void TakeLine(std::string_view line) {
        // Counted before anything can return or fail, so that blank lines don't shift the places
        // in later errors.
        ++_line;
        line = Narvo::CsvGrammar::TrimLine(line);
        // An empty first line is still taken as the header, so no later line can slip into its
        // place.
        if (line.empty() && _line > 1) return;
        Cells cells;
        if (!Narvo::CsvGrammar::SplitLine(line, cells)) Fail(cells.size() - 1, "a quote is not closed");
        if (_line == 1) {
            TakeHeader(cells);
        } else {
            TakeRow(cells);
        }
    }

    std::string Finish() const {
        BinaryWriter table;
        // Each row that got through added one new id, so the number of ids is the number of rows.
        // It is known only at the end but comes first, which is why the rows gather in a writer of
        // their own.
        table.WriteCount(_ids.size());
        table.WriteBytes(_rows.Bytes());
        return table.Bytes();
    }

private:
    // Takes the column counted from 0 and reports it counted from 1.
    [[noreturn]] void Fail(std::size_t index, std::string_view reason) const {
        throw SourceError(fmt::format("{}:{}:{}: {}", _file, _line, index + 1, reason));
    }

    // Columns that the row doesn't have are notes for the editor.
    void TakeHeader(const Cells& names) {
        _width = names.size();
        for (auto& column : _columns) {
            const auto found = std::ranges::find_if(names, [&](const auto& name) {
                return Narvo::Parse::SameName(name, column.Name, Narvo::Parse::LetterCase::Ignore);
            });
            // Points just past the last heading, where the column could be added.
            if (found == names.end()) Fail(_width, fmt::format("the column {} is missing", column.Name));
            column.Index = found - names.begin();
        }
    }

    void TakeRow(const Cells& cells) {
        if (cells.size() != _width) {
            // Points at the first cell that is missing or too many: 3 cells under 5 headings
            // report column 4, and 7 cells report column 6.
            Fail(std::min(cells.size(), _width), fmt::format("{} cells under {} headings", cells.size(), _width));
        }
        for (const auto& column : _columns) {
            try {
                column.Write(_rows, cells[column.Index]);
            } catch (const std::exception& error) {
                // Adds the place and the column's name to the bare reason from WriteCell.
                Fail(column.Index, fmt::format("{}: {}", column.Name, error.what()));
            }
        }
        // The first field of a row type serves as its id, so it has to stay first. The row's bytes
        // are already in _rows here, but Fail throws and Finish is never reached.
        const std::size_t idIndex = _columns.front().Index;
        if (!_ids.insert(*Narvo::Parse::Integer<int>(cells[idIndex])).second)
            Fail(idIndex, "id: an earlier row has it");
    }

    std::string _file;
    std::vector<Column> _columns;
    std::size_t _width = 0;
    int _line = 0;
    std::set<int> _ids;
    BinaryWriter _rows;
};

}  // namespace

std::string Compile(const std::string& file, std::string_view text) {
    Compiler compiler(file);
    // Lines are cut before quotes are looked at, so a quoted cell can't hold a line break.
    for (const auto& line : engine::Strings::Split(text, '\n')) compiler.TakeLine(line);
    return compiler.Finish();
}

}  // namespace TableCompiler
