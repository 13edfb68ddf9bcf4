#pragma once

#include <string_view>

#include "framework/core/config/DataTable.h"
#include "framework/core/tables/CsvGrammar.h"

namespace Narvo::Core {

// Turns the bytes of a table into its field names and rows.
class IDataParser {
public:
    virtual ~IDataParser() = default;
    virtual DataTable Parse(std::string_view data) const = 0;
};

// The core library's CSV parser. It keeps no state, so any thread may use it.
class CsvDataParser : public IDataParser {
public:
    DataTable Parse(std::string_view data) const override;
    static CsvGrammar::Cells ParseLine(std::string_view line);
};

}  // namespace Narvo::Core
