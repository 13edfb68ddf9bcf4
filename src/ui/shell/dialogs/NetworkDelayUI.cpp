/*
 * Turns a circle while something is awaited, and lets a tap close the panel only after ten seconds
 * and only if the opener allows it. The spin and the wait both begin when the opening transition
 * ends.
 */
#include "ui/shell/dialogs/NetworkDelayUI.h"

using namespace engine;

namespace {

constexpr float SecondsPerTurn = 2;
constexpr float SecondsUntilClosable = 10;

}  // namespace

void NetworkDelayUI::WhenCreated() {
    InTransitionFinished.Add({this, &NetworkDelayUI::StartSpin});
    _rotateTween = Tweens::Rotate(*circle, -360, SecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::Endless).Pause();
}

void NetworkDelayUI::AddListeners() {
    OnTap(btn, {this, &NetworkDelayUI::OnTapAnywhere}, NoSound);
}

void NetworkDelayUI::OnPropertiesSet() {
    _canClose = false;
    // A wait left from the last showing could otherwise set _canClose too early in this one.
    _wait.Kill();
    processingTextGo->SetActive(Properties->showProcessingText);
}

void NetworkDelayUI::WhileHiding() {
    _rotateTween.Pause();
}

void NetworkDelayUI::ShowNetwordDelayText(const std::optional<std::string>& msg) {
    const auto text = processingTextGo->GetComponent<Text>();
    if (!msg || !text) return;
    processingTextGo->SetActive(true);
    text->SetText(*msg);
}

void NetworkDelayUI::StartSpin() {
    _rotateTween.Restart();
    // Properties is read when the wait ends, not when it starts.
    _wait = Tweens::After(*this, SecondsUntilClosable, [this] { _canClose = Properties->canClose; });
}

void NetworkDelayUI::OnTapAnywhere() {
    if (_canClose) Hide();
}
