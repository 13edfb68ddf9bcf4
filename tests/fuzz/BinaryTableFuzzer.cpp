// Any bytes as a binary table, or as the other values of that encoding: the reader gives them or throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "framework/core/tables/BinaryReader.h"
#include "game/config/AllTables.h"

using namespace Narvo::Core;

namespace {

template <class Row>
void ReadTable(BinaryReader& reader) {
    // The row count comes from the input itself, so zero or a negative number reads no rows at
    // all. Each row is a temporary, since only the parsing matters here.
    for (int left = reader.ReadInt32(); left > 0; --left) Row().LoadFromBinary(reader);
}

template <class... Reads>
void Try(std::string_view bytes, Reads... reads) {
    const auto attempt = [&](auto read) {
        // Every attempt starts with its own reader at the first byte, so a read that gives up
        // halfway does not shift the start of the next. Its own Guard lets the remaining reads
        // still run.
        BinaryReader reader(bytes);
        engine::Log::Guard([&] { read(reader); });
    };
    (attempt(reads), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace BinaryReaderExtension;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Try(bytes, &ReadTable<ClubConfig>, &ReadTable<CoachConfig>, &ReadTable<GameEventClubConfig>,
        &ReadTable<PlayerConfig>, &ReadTable<RoundConfig>, &ReadTable<SeasonCDConfig>, &ReadTable<WorldHonorConfig>,
        &ReadTable<WorldMessageConfig>);
    Try(bytes, &ReadList<char16_t>, &ReadList<Decimal>, &ReadListList<int>, &ReadDict<std::string, double>);
    return 0;
}
