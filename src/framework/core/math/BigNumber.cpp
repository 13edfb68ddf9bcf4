#include "framework/core/math/BigNumber.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Narvo::BigNumber {
namespace {

using BigNumberConst::NUMBER_UNIT_10_POW;
using BigNumberConst::NUMBER_UNIT_INTERVAL;

// An operand this many units below the other still counts in a sum.
constexpr int MaxUnitGap = 4;

int CheckedUnit(std::int64_t unit) {
    if (!std::in_range<int>(unit)) throw std::overflow_error("The unit of a big number is out of range");
    return static_cast<int>(unit);
}

int Sign(const BigNumber& number) {
    return (number.Value > 0) - (number.Value < 0);
}

// The fields are public, so an operand need not be in its normal form.
void FormatBoth(BigNumber& a, BigNumber& b) {
    a.Format();
    b.Format();
}

double Scale(double value, std::int64_t units) {
    for (; units > 0 && value != 0 && std::isfinite(value); --units) value *= NUMBER_UNIT_INTERVAL;
    for (; units < 0 && value != 0 && std::isfinite(value); ++units) value /= NUMBER_UNIT_INTERVAL;
    return value;
}

}  // namespace

BigNumber::BigNumber(double value, int unitId) : Value(value), UnitId(unitId) {
    Format();
}

void BigNumber::Format() {
    if (std::isinf(Value)) throw std::overflow_error("A big number can not be infinite");
    if (Value == 0 || std::isnan(Value)) {
        *this = BigNumber();
        return;
    }
    std::int64_t unit = UnitId;
    for (; std::abs(Value) >= NUMBER_UNIT_INTERVAL; ++unit) Value /= NUMBER_UNIT_INTERVAL;
    for (; std::abs(Value) < 1; --unit) Value *= NUMBER_UNIT_INTERVAL;
    UnitId = CheckedUnit(unit);
}

double BigNumber::ToDouble() const {
    return Scale(Value, UnitId);
}

std::string BigNumber::ToString() const {
    return fmt::format("{:.15G} {}", Value, UnitId);
}

BigNumber operator+(BigNumber a, BigNumber b) {
    FormatBoth(a, b);
    // Zero has unit 0, which would outweigh every tiny number.
    if (a.Value == 0) return b;
    if (b.Value == 0) return a;
    if (a.UnitId < b.UnitId) std::swap(a, b);
    const std::int64_t gap = std::int64_t{a.UnitId} - b.UnitId;
    return gap > MaxUnitGap ? a : BigNumber(a.Value + Scale(b.Value, -gap), a.UnitId);
}

BigNumber operator-(BigNumber a, BigNumber b) {
    return a + BigNumber(-b.Value, b.UnitId);
}

BigNumber operator*(BigNumber a, BigNumber b) {
    FormatBoth(a, b);
    return {a.Value * b.Value, CheckedUnit(std::int64_t{a.UnitId} + b.UnitId)};
}

BigNumber operator/(BigNumber a, BigNumber b) {
    FormatBoth(a, b);
    if (b.Value == 0) throw std::domain_error("Attempted to divide by zero");
    return {a.Value / b.Value, CheckedUnit(std::int64_t{a.UnitId} - b.UnitId)};
}

bool operator==(BigNumber a, BigNumber b) {
    return std::is_eq(a <=> b);
}

std::partial_ordering operator<=>(BigNumber a, BigNumber b) {
    FormatBoth(a, b);
    if (a.UnitId == b.UnitId || Sign(a) != Sign(b)) return a.Value <=> b.Value;
    return Sign(a) > 0 ? a.UnitId <=> b.UnitId : b.UnitId <=> a.UnitId;
}

BigNumber BigNumberMath::Pow(BigNumber b, int n) {
    if (n < 0) throw std::domain_error("The exponent can not be negative");
    BigNumber result = 1;
    for (; n > 0; n >>= 1) {
        if (n & 1) result = result * b;
        if (n > 1) b = b * b;
    }
    return result;
}

double BigNumberMath::Log10(BigNumber b) {
    b.Format();
    return std::log10(b.Value) + double{NUMBER_UNIT_10_POW} * b.UnitId;
}

BigNumber BigNumberMath::Sqrt(BigNumber b) {
    b.Format();
    if (b.Value < 0) return {};
    const std::int64_t exponent = std::int64_t{NUMBER_UNIT_10_POW} * b.UnitId;
    const double mantissa = exponent % 2 != 0 ? b.Value * 10 : b.Value;
    const std::int64_t half = exponent >> 1;
    return {std::sqrt(mantissa) * std::pow(10.0, half % NUMBER_UNIT_10_POW), CheckedUnit(half / NUMBER_UNIT_10_POW)};
}

}  // namespace Narvo::BigNumber
