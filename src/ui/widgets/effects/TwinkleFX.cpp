/*
 * Fades a whole object by driving one alpha value for all its active graphics, and strings such
 * fades together into a blink.
 */
#include "ui/widgets/effects/TwinkleFX.h"

#include "ui/widgets/effects/Transparency.h"

using namespace engine;

namespace {
constexpr int Blinks = 3;
constexpr float PauseSeconds = 0.3f;
constexpr float FadeSeconds = 0.05f;

Tween FadeAll(SceneObject& target, float from, float to, float duration) {
    // The graphics all get the same alpha, so one that was half clear is fully opaque after a fade
    // in.
    return Tweens::Value(target, from, to, duration, [&target](float alpha) { Transparency::SetAlpha(target, alpha); });
}
}  // namespace

Tween TwinkleFX::DOFadeIn(SceneObject& target, float duration) {
    return FadeAll(target, 0, 1, duration);
}

Tween TwinkleFX::DOFadeOut(SceneObject& target, float duration) {
    return FadeAll(target, 1, 0, duration);
}

void TwinkleFX::DoTwinkle(SceneObject& target, Tween::Callback callback) {
    const Sequence twinkle(target);
    // Three rounds of 0.3 s pause, 0.05 s out and 0.05 s in take 1.2 s and end with the target
    // opaque.
    for (int blink = 0; blink < Blinks; ++blink) {
        twinkle.AppendInterval(PauseSeconds)
            .Append(DOFadeOut(target, FadeSeconds))
            .Append(DOFadeIn(target, FadeSeconds));
    }
    twinkle.OnComplete(std::move(callback));
}
