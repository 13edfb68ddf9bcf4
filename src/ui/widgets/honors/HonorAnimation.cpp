/*
 * Runs two independent effects on an honor: a one-off tween sequence that pops the badge and
 * bursts the halo, and a turn of the two ray layers in each frame, gated by _canRotate. Init sets
 * the rest pose from which the sequence starts, and hiding the halo returns to it.
 */
#include "ui/widgets/honors/HonorAnimation.h"

#include <cmath>

#include "engine/Clock.h"

using namespace engine;

namespace {
void TurnLayer(Rect& layer, float degrees, float breath) {
    layer.SetRotation(layer.Rotation() + degrees);
    layer.GetObject().GetComponent<Image>()->SetColor(Color::White.WithAlpha(breath * 0.4f + 0.4f));
}
}  // namespace

void HonorAnimation::Init() {
    honor->GetRect().SetScale(1);
    halo->GetRect().SetScale(1.3f);
    halo->SetAlpha(1);
}

void HonorAnimation::Play() {
    Init();
    _sequence.Kill();
    // The halo grows for the full 0.5 s and fades only from 0.25 s on, while the badge shrinks
    // back.
    _sequence = Sequence(*this)
                    .Append(Tweens::Scale(*honor, 1.3f, 0.25f))
                    .Append(Tweens::Scale(*honor, 1, 0.25f))
                    .Insert(0, Tweens::Scale(*halo, 2.5f, 0.5f))
                    .Insert(0.25f, Tweens::Fade(*halo, 0, 0.25f));
}

void HonorAnimation::ShowHalo(bool show) {
    halo->SetActive(show);
    haloGroup->GetObject().SetActive(show);
    particle->SetActive(show);
    _canRotate = show;
    // A cell that is reused in mid-pop must not stay enlarged.
    if (!show) {
        _sequence.Kill();
        Init();
    }
}

void HonorAnimation::Update() {
    if (!_canRotate) return;
    const float turn = angleSpeed * Clock::DeltaTime();
    // Sine and cosine peak in turn, so one layer is brightest (alpha 0.8) when the other is
    // dimmest (0.4).
    const auto sine = static_cast<float>(std::abs(std::sin(Clock::Time())));
    const auto cosine = static_cast<float>(std::abs(std::cos(Clock::Time())));
    TurnLayer(*haloGroup->Children().at(0), turn, sine);
    TurnLayer(*haloGroup->Children().at(1), -turn, cosine);
    haloGroup->SetScale(sine * 0.15f + 0.85f);
}
