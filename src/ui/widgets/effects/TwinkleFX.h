#pragma once

#include "engine/ui/tween/Tweens.h"

// Fades of every image and text on or below an object.
namespace TwinkleFX {
engine::Tween DOFadeIn(engine::SceneObject& target, float duration);
engine::Tween DOFadeOut(engine::SceneObject& target, float duration);
// Blinks three times in 1.2 seconds and leaves the object opaque.
void DoTwinkle(engine::SceneObject& target, engine::Tween::Callback callback = {});
}  // namespace TwinkleFX
