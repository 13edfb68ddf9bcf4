#include "framework/core/tables/BinaryWriter.h"

#include <utility>

#include <utf8proc.h>

namespace Narvo::Core {

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Write(static_cast<std::uint8_t>(length | 0x80));
    Write(static_cast<std::uint8_t>(length));
    WriteBytes(text);
}

void BinaryWriter::WriteChar(char16_t character) {
    if (!utf8proc_codepoint_valid(character)) throw BinaryFormatError("Half of a surrogate pair is not a character");
    utf8proc_uint8_t bytes[4];
    _bytes.append(bytes, bytes + utf8proc_encode_char(character, bytes));
}

void BinaryWriter::WriteCount(std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw BinaryFormatError("The collection has too many elements");
    Write(static_cast<std::int32_t>(count));
}

}  // namespace Narvo::Core
