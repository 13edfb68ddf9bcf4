#include "framework/core/config/GameConfigParser.h"

#include "framework/core/tables/CsvDataParser.h"

namespace Narvo::Core {

void CsvGameConfigParser::UnpackAll(std::string_view bytes, const AppendConfig& append) const {
    const DataTable table = CsvDataParser().Parse(bytes);
    for (const DataRow& row : table.DataRows) append().Unpack(row);
}

void BinaryGameConfigParser::UnpackAll(std::string_view bytes, const AppendConfig& append) const {
    BinaryReader reader(bytes);
    for (auto left = reader.Read<std::uint32_t>(); left > 0; --left) append().Unpack(reader);
}

}  // namespace Narvo::Core
