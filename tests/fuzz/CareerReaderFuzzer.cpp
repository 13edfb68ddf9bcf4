// Any bytes as a career file: they are refused with SaveFormatError, or give a record that can be saved and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/save/format/GeneratedResolver.h"
#include "game/save/records/Record.h"

namespace {

template <class Reader>
void Check(Reader read) {
    std::optional<Record> career;
    try {
        career = read();
    } catch (const SaveFormatError&) {
        return;
    }
    if (!career) return;
    const std::string saved = SaveSerializer::Serialize(*career);
    if (SaveSerializer::Serialize(SaveSerializer::Deserialize<Record>(saved).value()) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check([&] { return SaveSerializer::Deserialize<Record>(bytes); });
    Check([&] { return GeneratedResolver::GetFormatter<Record>().FromJson(bytes); });
    return 0;
}
