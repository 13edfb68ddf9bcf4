/*
 * Runs a fade and a scale side by side, with the scale deciding when the transition ends. Cleanup
 * then goes through the virtual Interrupt, which puts both alpha and scale back to 1, even after a
 * closing run that shrank the content to 0.
 */
#include "ui/widgets/transitions/ScaleAndFadeTransition.h"

#include "engine/ui/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float Overshoot = 1.1f;
constexpr float SettleSeconds = 0.1f;

}  // namespace

void ScaleAndFadeTransition::Animate(Rect& target, Callback callWhenFinished) {
    // This must come before _content is replaced, since it calls Interrupt, which resets the scale
    // of the previous content.
    StartFade(target, isOutAnimation ? 1 : 0, isOutAnimation ? 0 : 1, duration);
    _content = Rect::Of(target.GetObject().Child(0));
    const auto finish = [this, callWhenFinished] { Cleanup(callWhenFinished); };
    if (isOutAnimation) {
        _scale = Tweens::Scale(*_content, 0, duration).SetEase(ease).SetUnscaled().OnComplete(finish);
        return;
    }
    _content->SetScale(0);
    // With the default 0.5 seconds, the content grows to 1.1 in 0.4 and settles to 1 in the last
    // 0.1.
    _scale = Tweens::Scale(*_content, Overshoot, duration - SettleSeconds).SetUnscaled().OnComplete([this, finish] {
        _scale = Tweens::Scale(*_content, 1, SettleSeconds).OnComplete(finish);
    });
}

void ScaleAndFadeTransition::Interrupt() {
    GroupFadeTransition::Interrupt();
    _scale.Kill();
    if (_content) _content->SetScale(1);
}
