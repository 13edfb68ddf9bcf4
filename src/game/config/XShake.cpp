/*
 * Routes each random outcome through GetPointBetween, which returns equal bounds without drawing.
 */
#include "game/config/XShake.h"

#include <algorithm>
#include <cstdint>

#include "engine/Numbers.h"
#include "engine/Random.h"

namespace XShake {

int GetPointBetween(int low, int hight) {
    if (low == hight) return low;
    const std::int64_t greater = std::max(low, hight);
    // Range leaves out its upper bound, hence the added one, computed in 64 bits so that INT_MAX
    // can't overflow.
    return engine::Random::Range(std::min(low, hight), engine::Saturate(greater + 1));
}

int GetPoint(int n) {
    return n < 0 ? 0 : GetPointBetween(0, n);
}

bool PercentageResult(int percentage) {
    if (percentage <= 0) return false;
    // At 30, the draws 1 to 30 out of 100 succeed.
    return percentage >= 100 || GetPointBetween(1, 100) <= percentage;
}

bool GetTrueOrFalse() {
    return GetPointBetween(0, 1) == 1;
}

}  // namespace XShake
