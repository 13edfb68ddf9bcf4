#pragma once

#include <compare>
#include <string>

namespace Narvo::BigNumber {

namespace BigNumberConst {
inline constexpr int NUMBER_UNIT_INTERVAL = 1000;
inline constexpr int NUMBER_UNIT_10_POW = 3;
}  // namespace BigNumberConst

// A very large or very small quantity: Value times 1000 to the power UnitId. Plain numbers convert to it.
struct BigNumber {
    double Value = 0;
    int UnitId = 0;

    BigNumber() = default;
    BigNumber(double value, int unitId = 0);

    // Brings the size of Value to at least 1 and below 1000. Not-a-number becomes zero; infinity, or a unit beyond
    // 32 bits, throws std::overflow_error.
    void Format();
    double ToDouble() const;
    std::string ToString() const;
};

BigNumber operator+(BigNumber a, BigNumber b);
BigNumber operator-(BigNumber a, BigNumber b);
BigNumber operator*(BigNumber a, BigNumber b);
// Throws std::domain_error for a divisor of zero.
BigNumber operator/(BigNumber a, BigNumber b);
bool operator==(BigNumber a, BigNumber b);
std::partial_ordering operator<=>(BigNumber a, BigNumber b);

namespace BigNumberMath {

// Throws std::domain_error for a negative exponent.
BigNumber Pow(BigNumber b, int n);
double Log10(BigNumber b);
// Zero for a negative number.
BigNumber Sqrt(BigNumber b);

}  // namespace BigNumberMath
}  // namespace Narvo::BigNumber
