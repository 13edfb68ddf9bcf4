#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>

// The binary table encoding: little-endian numbers without padding, texts as a 7-bit-encoded length and UTF-8 bytes,
// collections as a 32-bit count and their elements.
namespace Narvo::Core {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

// Data that is cut short or makes no sense, or a value that the encoding can't hold.
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A 96-bit magnitude divided by a power of ten, with a sign.
struct Decimal {
    std::uint32_t Low = 0;
    std::uint32_t Middle = 0;
    std::uint32_t High = 0;
    std::uint32_t Flags = 0;

    int Scale() const { return (Flags >> 16) & 0xFF; }
    bool IsNegative() const { return (Flags >> 31) != 0; }
    bool IsValid() const { return (Flags & 0x7F00FFFF) == 0 && Scale() <= 28; }
    bool operator==(const Decimal&) const = default;
};

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

template <class T>
concept BinaryElement = OneOf<T, bool, char16_t, std::string, std::int8_t, std::int16_t, std::int32_t, std::int64_t,
                              std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, float, double, Decimal>;

}  // namespace Narvo::Core
