#include "framework/core/tables/CsvGrammar.h"

#include <algorithm>

namespace Narvo::CsvGrammar {

bool SplitLine(std::string_view line, Cells& cells) {
    cells.clear();
    if (line.empty()) return true;
    bool quoted = false;
    std::string* cell = &cells.emplace_back();
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cell = &cells.emplace_back();
        } else if (c != '\t' || quoted) {
            cell->push_back(c);
        }
    }
    return !quoted;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string_view TrimLine(std::string_view line) {
    constexpr std::string_view trimSet = "\r \t";
    line.remove_prefix(std::min(line.find_first_not_of(trimSet), line.size()));
    return line.substr(0, line.find_last_not_of(trimSet) + 1);
}

Grid ParseTable(std::string_view text, LineParser parseLine) {
    Grid grid;
    const auto lines = Lines(text);
    if (lines.empty()) return grid;
    grid.Fields = parseLine(TrimLine(lines.front()));
    for (std::size_t i = 1; i < lines.size(); ++i) grid.Rows.push_back(parseLine(TrimLine(lines[i])));
    return grid;
}

}  // namespace Narvo::CsvGrammar
