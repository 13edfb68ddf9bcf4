#pragma once

#include <string_view>

namespace engine::Png {

// Whether the bytes decode, to the last pixel, as a PNG picture with no side longer than that.
bool Decodes(std::string_view bytes, unsigned longestSide);

}  // namespace engine::Png
