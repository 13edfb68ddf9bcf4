/*
 * Reduces numbers from the engine's random source to ints in a half-open range and to yes-or-no
 * results, with both namespaces ending in the same Draw.
 */
#include "framework/core/math/RandomUtils.h"

#include <limits>
#include <stdexcept>

namespace Narvo {
namespace {

// From `first` up to but excluding `end`; `first` when they are equal.
int Draw(std::int64_t first, std::int64_t end) {
    if (end < first) throw std::invalid_argument("The range of a random number is reversed");
    if (end == first) return static_cast<int>(first);
    return static_cast<int>(first + static_cast<std::int64_t>(engine::Random::Source().Next() % (end - first)));
}

}  // namespace

int Core::RandomUtils::Random() {
    return Draw(0, std::numeric_limits<int>::max());
}

int Core::RandomUtils::Random(int limit) {
    // A negative limit works like its size, because the remainder takes the sign of the
    // non-negative draw: -5 gives 0 to 4.
    return limit == 0 ? Random() : Random() % limit;
}

int Core::RandomUtils::Random(int left, int right) {
    return Draw(left, right);
}

bool Core::RandomUtils::RandomPercent(int percent) {
    return percent > 0 && (percent >= 100 || Random(0, 100) < percent);
}

int RandomUtils::Random() {
    return Core::RandomUtils::Random();
}

int RandomUtils::Random(int limit) {
    return Core::RandomUtils::Random(limit);
}

int RandomUtils::Range(int left, int right) {
    // Widening before the addition lets `right` be the largest int without overflow.
    return Draw(left, std::int64_t{right} + 1);
}

bool RandomUtils::PercentageResult(int percent) {
    return Core::RandomUtils::RandomPercent(percent);
}

}  // namespace Narvo
