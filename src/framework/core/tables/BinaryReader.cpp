#include "framework/core/tables/BinaryReader.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {

std::string BinaryReader::ReadString() {
    return StringUtils::BytesToString(Take(ReadLengthPrefix()));
}

char16_t BinaryReader::ReadChar() {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(_rest.data()), std::ssize(_rest), &character);
    if (length <= 0 || character > 0xFFFF) throw BinaryFormatError("The data holds no 16-bit character here");
    Take(length);
    return static_cast<char16_t>(character);
}

Decimal BinaryReader::ReadDecimal() {
    const Decimal value{Read<std::uint32_t>(), Read<std::uint32_t>(), Read<std::uint32_t>(), Read<std::uint32_t>()};
    if (!value.IsValid()) throw BinaryFormatError("The flags of a decimal are not valid");
    return value;
}

std::size_t BinaryReader::ReadCount() {
    const int count = ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > BytesLeft()) {
        throw BinaryFormatError(fmt::format("A count of {} does not fit the {} bytes left", count, BytesLeft()));
    }
    return count;
}

std::string_view BinaryReader::Take(std::size_t count) {
    if (count > _rest.size()) throw BinaryFormatError("Unable to read beyond the end of the data");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

std::size_t BinaryReader::ReadLengthPrefix() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint64_t byte = Read<std::uint8_t>();
        length |= (byte & 0x7F) << shift;
        if (byte < 0x80) return length;
    }
    throw BinaryFormatError("A text's length has more than 5 bytes");
}

}  // namespace Narvo::Core
