#include "framework/core/tables/CsvDataParser.h"

#include "framework/core/Log.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {

DataTable CsvDataParser::Parse(std::string_view data) const {
    return DataTable(CsvGrammar::ParseTable(StringUtils::BytesToString(data), ParseLine));
}

CsvGrammar::Cells CsvDataParser::ParseLine(std::string_view line) {
    CsvGrammar::Cells cells;
    if (!CsvGrammar::SplitLine(line, cells)) Log::Error("Csv line format error");
    return cells;
}

}  // namespace Narvo::Core
