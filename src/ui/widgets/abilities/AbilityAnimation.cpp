/*
 * Plays a fill bar as a number of laps up to a given end, each emptied afterwards, and then a last
 * run to the target. The Show forms differ in the laps they ask for and in how they share out the
 * time.
 */
#include "ui/widgets/abilities/AbilityAnimation.h"

#include <algorithm>

#include "engine/Numbers.h"

using namespace engine;

void AbilityAnimation::Show(float start) {
    Run(start, 0, 0, time);
}

void AbilityAnimation::Show(float start, float end) {
    Run(start, end, 1, time / 2);
}

void AbilityAnimation::Show(float start, float end, float count) {
    // With a time of 0.5, a count of 2.5 gives three laps of 0.2 seconds each. A count of zero or
    // less gives one lap of the full time.
    Run(start, end, std::max(1, CeilToInt(count)), count > 0 ? time / count : *time);
}

void AbilityAnimation::Run(float start, float end, int laps, float secondsEach) {
    // A bar caught half-way is still bound for its old target.
    if (!sequence.IsActive()) target = process->FillAmount();
    sequence.Kill();
    process->SetFillAmount(start);
    sequence = Sequence(*this);
    for (int lap = 0; lap < laps; ++lap) {
        sequence.Append(Tweens::Fill(*process, end, secondsEach)).AppendCallback([this] { process->SetFillAmount(0); });
    }
    sequence.Append(Tweens::Fill(*process, target, secondsEach));
}
