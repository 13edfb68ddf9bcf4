#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Random.h"

// The framework's draws. All come from the engine's one random source, so that a seed replays them. Main thread only.

namespace Narvo::Core::RandomUtils {

// From 0 up to but excluding the largest int.
int Random();
// From 0 up to but excluding the size of `limit`; a limit of 0 means none.
int Random(int limit);
// From `left` up to but excluding `right`.
int Random(int left, int right);
bool RandomPercent(int percent);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::ranges::swap(list[Random(count)], list[count - 1]);
    }
}

// An item chosen by its integer or real weight; nothing when the weights add up to 0 or less.
template <std::ranges::forward_range Source, class Weight>
std::optional<std::ranges::range_value_t<Source>> WeightedRandom(const Source& source, Weight weight,
                                                                 engine::RandomSource* random = nullptr) {
    double total = 0;
    for (const auto& item : source) total += std::invoke(weight, item);
    if (total <= 0) return std::nullopt;

    const double draw = total * (random ? *random : engine::Random::Source()).Value();
    double reached = 0;
    for (const auto& item : source) {
        reached += std::invoke(weight, item);
        if (reached > draw) return item;
    }
    return std::nullopt;
}

}  // namespace Narvo::Core::RandomUtils

namespace Narvo::RandomUtils {

template <class T>
using WeightFunc = std::function<int(const T&)>;

int Random();
int Random(int limit);
// From `left` to `right`, both included.
int Range(int left, int right);
bool PercentageResult(int percent);

template <class T>
std::optional<T> WeightRandom(const std::vector<T>& list, const std::type_identity_t<WeightFunc<T>>& weightFunc) {
    return Core::RandomUtils::WeightedRandom(list, weightFunc);
}

}  // namespace Narvo::RandomUtils

namespace ArrayUtil {

using Narvo::Core::RandomUtils::Shuffle;

}  // namespace ArrayUtil
