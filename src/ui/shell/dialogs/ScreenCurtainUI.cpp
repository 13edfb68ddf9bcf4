/*
 * Plays one fixed sequence at each showing and then hides itself, with the opener's callbacks run
 * between its steps.
 */
#include "ui/shell/dialogs/ScreenCurtainUI.h"

using namespace engine;

namespace {

constexpr float OpenRadius = 1500;
constexpr float WipeSeconds = 0.5f;
constexpr float ClosedSeconds = 0.4f;

}  // namespace

void ScreenCurtainUI::OnPropertiesSet() {
    const ScreenCurtainProperties callbacks = *Properties;
    circle->GetMaterial().SetFloat("_Radius", OpenRadius);
    if (callbacks.startCallback) callbacks.startCallback();
    // By the constants, mediumCallback runs at 0.5 s with the circle closed, the circle starts to
    // open at 0.9 s, and endCallback runs at 1.4 s, just before Hide.
    Sequence(*this)
        .Append(Tweens::MaterialFloat(*circle, "_Radius", 0, WipeSeconds))
        .AppendCallback(callbacks.mediumCallback)
        .AppendInterval(ClosedSeconds)
        .Append(Tweens::MaterialFloat(*circle, "_Radius", OpenRadius, WipeSeconds))
        .AppendCallback(callbacks.endCallback)
        .OnComplete([this] { Hide(); });
}
