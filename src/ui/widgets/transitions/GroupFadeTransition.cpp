/*
 * Keeps one fade and the panel it acts on. Starting and finishing both pass through Interrupt,
 * which kills the fade and leaves the panel at full alpha.
 */
#include "ui/widgets/transitions/GroupFadeTransition.h"

#include "engine/ui/tween/Tweens.h"
#include "engine/ui/widgets/CanvasGroup.h"

using namespace engine;

void GroupFadeTransition::Interrupt() {
    _fade.Kill();
    if (_panel) CanvasGroup::Of(*_panel).SetAlpha(1);
}

Tween GroupFadeTransition::StartFade(Rect& target, float from, float to, float seconds) {
    // This call is virtual, so a derived class also stops its own tweens here.
    Interrupt();
    _panel = target.GetObject();
    Tweens::Kill(target);
    CanvasGroup& group = CanvasGroup::Of(*_panel);
    group.SetAlpha(from);
    return _fade = Tweens::Fade(group, to, seconds);
}

void GroupFadeTransition::Cleanup(const Callback& callWhenFinished) {
    Interrupt();
    callWhenFinished();
}
