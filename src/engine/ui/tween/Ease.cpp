/*
 * Maps the share of time that has passed to the share of the way covered. One table serves both
 * lookups: Evaluate finds a row by its Ease, ParseValue by its exact name. Evaluate answers the
 * ends itself, so the curves see only times between 0 and 1.
 */
#include "engine/ui/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

float Back(float t) {
    constexpr float Overshoot = 1.7f;
    // Negative until t reaches 1.7 / 2.7, about 0.63: at 0.5 it is 0.25 * -0.35 = -0.0875, which
    // lies behind the start.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float OutElastic(float t) {
    constexpr float Period = 0.3f;
    // Swings round 1 with a strength that halves every 0.1 of t; at 0.15 the result is about 1.35.
    return 1 - std::pow(2.0f, -10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / Period);
}

struct Curve {
    Ease Kind;
    std::string_view Name;
    float (*At)(float);
};

constexpr Curve Curves[] = {
    {Ease::Linear, "Linear", [](float t) { return t; }},
    {Ease::InQuad, "InQuad", [](float t) { return t * t; }},
    {Ease::OutQuad, "OutQuad", [](float t) { return t * (2 - t); }},
    {Ease::InOutQuad, "InOutQuad", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {Ease::OutCubic, "OutCubic", [](float t) { return 1 - std::pow(1 - t, 3.0f); }},
    {Ease::OutQuint, "OutQuint", [](float t) { return 1 - std::pow(1 - t, 5.0f); }},
    {Ease::InOutQuint, "InOutQuint",
     [](float t) { return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - 16 * std::pow(1 - t, 5.0f); }},
    {Ease::InOutSine, "InOutSine", [](float t) { return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2; }},
    {Ease::InBack, "InBack", Back},
    {Ease::OutBack, "OutBack", [](float t) { return 1 - Back(1 - t); }},
    {Ease::OutElastic, "OutElastic", OutElastic},
};

}  // namespace

float Evaluate(Ease ease, float time) {
    // Makes the end exact: OutElastic by itself would give about 1.0005 at 1.
    if (time <= 0 || time >= 1) return std::clamp(time, 0.0f, 1.0f);
    // The result is dereferenced unchecked, so every Ease must have a row in Curves.
    return std::ranges::find(Curves, ease, &Curve::Kind)->At(time);
}

void ParseValue(std::string_view name, Ease& ease) {
    const Curve* curve = std::ranges::find(Curves, name, &Curve::Name);
    if (curve == std::end(Curves)) throw std::invalid_argument("unknown ease '" + std::string(name) + "'");
    ease = curve->Kind;
}

}  // namespace engine
