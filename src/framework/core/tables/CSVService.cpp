#include "framework/core/tables/CSVService.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace Narvo {

CSVService& CSVService::getInstance() {
    static CSVService instance;
    return instance;
}

const CsvGrammar::Cells& CSVService::parseLine(std::string_view line) {
    static thread_local CsvGrammar::Cells cells;
    if (!CsvGrammar::SplitLine(line, cells)) engine::Log::Info("csv line format error");
    return cells;
}

CsvGrammar::Cells CSVService::parseLine2(std::string_view line) {
    CsvGrammar::Cells cells;
    if (!CsvGrammar::SplitLine(line, cells)) engine::Log::Info("csv line format error");
    return cells;
}

CSVService::HeaderMap CSVService::ParseHeader(std::string_view headerLine) {
    HeaderMap header;
    int index = 0;
    for (const std::string& cell : parseLine(CsvGrammar::TrimLine(headerLine))) {
        const std::string name(engine::Strings::Trim(cell));
        if (!name.starts_with('#')) header[name] = index;
        ++index;
    }
    return header;
}

void CSVService::WarnOfMissingCell(std::string_view line) {
    engine::Log::Warning(fmt::format("CsvUtil: error parsing line '{}': not enough fields", line));
}

}  // namespace Narvo
