// Any text as markup: it is read without harm, and whatever a player types is shown as typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ui/drawing/RichText.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (WithoutTags(text).size() > text.size()) std::abort();
    if (WithoutTags(AsTyped(text)) != text) std::abort();
    return 0;
}
