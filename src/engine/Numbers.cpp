/*
 * Divides integers without the processor's traps and writes numbers with a fixed count of
 * decimals. Formatting works on text: RoundDigits cuts the value's leading digits at the last
 * wanted decimal, and Increment carries a rounding up through them.
 */
#include "engine/Numbers.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Adds one in the last place of a run of digits.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when all digits were 9: 99 has become 00 and now 100.
    digits.insert(0, "1");
}

// Rounds the decimal digits that the type can vouch for, not the binary value: 2.675 is a little less in binary.
std::string RoundDigits(double value, int decimals, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    const auto scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const auto exponentAt = scientific.find('e');
    auto digits = scientific.substr(0, exponentAt).erase(1, 1);
    // How many digits reach the last decimal. 2.675 to two decimals has exponent 0, so 3 are kept;
    // the next is 5, and 267 becomes 268. For 0.06 to one decimal it is 0, and rounding up turns
    // no digits into 1.
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + decimals;
    const bool roundUp = kept >= 0 && kept < significant && digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(std::max(kept, 0)), '0');
    if (roundUp) Increment(digits);

    // -0.001 to two decimals gives 0.00, without a sign.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    digits = fmt::format("{:0>{}}", digits, decimals + 1);
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return negative ? "-" + digits : digits;
}

}  // namespace

std::int64_t Divide(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) throw std::domain_error("Division by zero");
    // The lowest value divided by -1 does not fit and could trap; the multiplication wraps it back
    // to itself.
    return divisor == -1 ? WrappingMultiply(dividend, divisor) : dividend / divisor;
}

int Divide(int dividend, int divisor) {
    return static_cast<int>(Divide(std::int64_t{dividend}, std::int64_t{divisor}));
}

std::string FormatFixed(double value, int decimals) {
    return RoundDigits(value, decimals, 15);
}

std::string FormatFixed(float value, int decimals) {
    return RoundDigits(value, decimals, 7);
}

}  // namespace engine
