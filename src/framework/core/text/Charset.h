#pragma once

#include <string>
#include <string_view>

namespace Narvo::Charset {

// Decodes bytes in the named encoding, or in UTF-8 when the name is empty. Bytes that don't decode become U+FFFD.
// Throws std::invalid_argument for a name that is no text encoding.
std::string Decode(std::string_view bytes, const std::string& name);

}  // namespace Narvo::Charset
