#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// Conversions and arithmetic that are defined for every input.
namespace engine {

// Towards zero. Values beyond the range give its nearest end, and NaN gives 0.
template <std::signed_integral Int = int>
Int Truncate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}
inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

// 0.5 gives 0, 1.5 and 2.5 give 2. For the game's formulas; shown numbers use FormatFixed.
inline double RoundHalfEven(double value, int decimals = 0) {
    if (decimals == 0) return std::nearbyint(value);
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}
inline int RoundToInt(double value) {
    return Truncate(RoundHalfEven(value));
}

inline int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <std::signed_integral Int>
Int WrappingMultiply(Int a, Int b) {
    using Bits = std::make_unsigned_t<Int>;
    return static_cast<Int>(static_cast<Bits>(a) * static_cast<Bits>(b));
}

// Integer division that throws on a zero divisor where the processor would end the program.
std::int64_t Divide(std::int64_t dividend, std::int64_t divisor);
int Divide(int dividend, int divisor);

// With exactly that many decimals, rounded half away from zero: 2.675 gives "2.68".
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);

}  // namespace engine
