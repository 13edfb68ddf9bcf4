#pragma once

#include <string_view>

namespace engine {

// The shape of a movement over its time: "In" starts slowly, "Out" ends slowly, "Back" overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuint, InOutSine, InBack, OutBack };

// How far a movement has come when `time` (0 to 1) of its duration has passed.
float Evaluate(Ease ease, float time);

// The ease that a template names. Throws for an unknown name.
Ease ParseEase(std::string_view name);

}  // namespace engine
