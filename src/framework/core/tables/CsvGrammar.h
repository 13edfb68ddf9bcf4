#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one CSV grammar behind every table reader. Lines end at line feeds. Quotes may open and close anywhere in a cell
// and never reach it, so no cell can hold one; tabs vanish outside quotes; nothing is trimmed.
namespace Narvo::CsvGrammar {

using Cells = std::vector<std::string>;
using LineParser = Cells (*)(std::string_view line);

// A table text as field names and rows of values.
struct Grid {
    Cells Fields;
    std::vector<Cells> Rows;
};

// Refills `cells`, and answers false when the line ends inside quotes. An empty line has no cell.
bool SplitLine(std::string_view line, Cells& cells);
// The lines that are not empty.
std::vector<std::string_view> Lines(std::string_view text);
// Drops carriage returns, spaces and tabs at both ends.
std::string_view TrimLine(std::string_view line);
// Parses every line, trimmed; the first one names the fields.
Grid ParseTable(std::string_view text, LineParser parseLine);

}  // namespace Narvo::CsvGrammar
