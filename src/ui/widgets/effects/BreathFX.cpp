/*
 * Loops a scale up to scaleSize and back to 1, with a half-second rest after each pulse, until
 * stopped.
 */
#include "ui/widgets/effects/BreathFX.h"

#include "engine/ui/tween/Tweens.h"

using namespace engine;

void BreathFX::Show() {
    constexpr float RestSeconds = 0.5f;
    // Stop also resets the scale, so a restart does not begin in mid-pulse.
    if (_sequence.IsActive()) Stop();
    _sequence = Sequence(*this)
                    .Append(Tweens::Scale(Pulsing(), scaleSize, breathTime))
                    .Append(Tweens::Scale(Pulsing(), 1, breathTime))
                    .AppendInterval(RestSeconds)
                    .SetLoops(Tween::Endless);
}

void BreathFX::Stop() {
    _sequence.Kill();
    Pulsing().SetScale(1);
}
