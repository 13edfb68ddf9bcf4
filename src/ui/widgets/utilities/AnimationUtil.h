#pragma once

#include "engine/ui/tween/Tweens.h"

// Small animations that several screens share.
namespace AnimationUtil {

// Bobs a guide arrow between `offsetMax` and `offsetMin` below its place, until the caller kills the tween.
engine::Tween Arrow(engine::Tweens::RectOf rt, float offsetMax, float offsetMin, float duration);

engine::Tween TextFadeIn(engine::Text& text, float fadeIn, float duration);

}  // namespace AnimationUtil
