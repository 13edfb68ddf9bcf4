/*
 * Watches the colour of the rank text every frame and starts or stops an endless pulse when the
 * row becomes the user's or ceases to be; between such changes Update returns at once.
 */
#include "ui/screens/league/RankFX.h"

using namespace engine;

void RankFX::Update() {
    const bool isUsers = rank->GetColor() == Color::Green;
    if (isUsers == isShowing) return;
    Stop();
    if (!isUsers) return;

    const Image& arrow = up->IsActiveAndEnabled() ? *up : *down;
    sequence = Sequence(*this)
                   .Append(Tweens::Scale(arrow, 1.4f, 0.5f))
                   .Append(Tweens::Scale(arrow, 1, 0.5f))
                   .AppendInterval(0.5f)
                   .SetLoops(Tween::Endless);
    isShowing = true;
}

void RankFX::Stop() {
    sequence.Kill();
    up->GetRect().SetScale(1);
    down->GetRect().SetScale(1);
    isShowing = false;
}
