#pragma once

#include <string_view>

namespace engine {

// The shape of a movement over its time: "In" starts slowly, "Out" ends slowly, "Back" overshoots.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuint,
    InOutQuint,
    InOutSine,
    InBack,
    OutBack,
    OutElastic
};

// How far a movement has come when `time` (0 to 1) of its duration has passed.
float Evaluate(Ease ease, float time);

// Reads the ease that a template names.
void ParseValue(std::string_view name, Ease& ease);

}  // namespace engine
