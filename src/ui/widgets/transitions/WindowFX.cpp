/*
 * Hides the listed buttons that are active, scales and fades the window in, and lets a routine
 * release the buttons in list order. _showButtons is the queue of buttons still hidden, and
 * _tweens holds the animations started so far. Interrupt drains both, so a cut-short entrance
 * still ends with its buttons shown.
 */
#include "ui/widgets/transitions/WindowFX.h"

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"
#include "ui/widgets/effects/FadeInFX.h"

using namespace engine;

namespace {

constexpr float Rise = 50;
constexpr float SecondsBetweenButtons = 0.1f;

}  // namespace

void WindowFX::Animate(Rect&, Callback callWhenFinished) {
    Interrupt();
    HoldBackButtons();
    _tweens = {Tweens::Scale(*panel, startSize, showTime).From(), FadeInAll(GetObject(), showTime)};
    StartRoutine(ShowButton(std::move(callWhenFinished)));
}

void WindowFX::Interrupt() {
    // Stopped first, so the routine can neither release more buttons nor call back after an
    // interrupt.
    StopAllRoutines();
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Complete();
    // Buttons destroyed meanwhile are dropped, because ReleaseNextButton dereferences the handle.
    std::erase_if(_showButtons, [](const HeldButton& held) { return !held.Button; });
    while (!_showButtons.empty()) ReleaseNextButton();
}

// They keep their room meanwhile, so that the window does not change its size as they come.
void WindowFX::HoldBackButtons() {
    for (const auto& button : buttons) {
        // A button that is already inactive stays out of the queue, so the entrance does not show
        // it.
        if (!button->IsActiveSelf()) continue;
        // The exchange switches KeepsRoom on and stores the former value for ReleaseNextButton to
        // put back.
        _showButtons.push_back({button, std::exchange(button->GetRect().EditPlacement().KeepsRoom, true)});
        button->SetActive(false);
    }
}

Button& WindowFX::ReleaseNextButton() {
    const HeldButton held = _showButtons.front();
    _showButtons.erase(_showButtons.begin());
    held.Button->GetRect().EditPlacement().KeepsRoom = held.KeptRoom;
    held.Button->SetActive(true);
    return *held.Button;
}

Routine WindowFX::ShowButton(Callback callWhenFinished) {
    // With the default settings, three buttons come at about 0.2, 0.3 and 0.4 seconds and the
    // callback at 0.5, while the last button is still sliding in.
    co_await WaitForSeconds{showTime};
    while (!_showButtons.empty()) {
        Button& button = ReleaseNextButton();
        _tweens.push_back(Tweens::SlideIn(button, {0, -Rise}, showTime));
        if (const auto image = button.TargetImage()) _tweens.push_back(Tweens::Fade(*image, 0, showTime).From());
        if (const auto label = button.Label()) _tweens.push_back(Tweens::Fade(*label, 0, showTime).From());
        co_await WaitForSeconds{SecondsBetweenButtons};
    }
    if (callWhenFinished) callWhenFinished();
}
