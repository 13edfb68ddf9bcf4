/*
 * Builds tweens and returns them, keeping no hold on them itself.
 */
#include "ui/widgets/utilities/AnimationUtil.h"

#include "engine/ui/widgets/Text.h"

using namespace engine;

Tween AnimationUtil::Arrow(Tweens::RectOf rt, float offsetMax, float offsetMin, float duration) {
    const float restingY = (*rt).AnchoredPosition().Y;
    const Sequence bob(*rt);
    // From a resting Y of 100, offsets of 10 and 4 give 90, 96, 90 and 100; ending at rest lets
    // the loop repeat without a jump.
    for (const float offset : {offsetMax, offsetMin, offsetMax, 0.0f}) {
        bob.Append(Tweens::MoveY(rt, restingY - offset, duration).SetEase(Ease::Linear));
    }
    return bob.SetLoops(Tween::Endless);
}

Tween AnimationUtil::TextFadeIn(Text& text, float fadeIn, float duration) {
    return Tweens::Fade(text, fadeIn, duration);
}
