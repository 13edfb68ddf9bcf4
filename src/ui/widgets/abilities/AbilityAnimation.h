#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"

// Runs a bar up to the fill that it was given before the call.
class AbilityAnimation : public engine::Widget {
public:
    void Show(float start = 0);
    // Up to `end` first, then from empty.
    void Show(float start, float end);
    // Up to `end` that many times first.
    void Show(float start, float end, float count);

private:
    void Run(float start, float end, int laps, float secondsEach);

    engine::Setting<float> time{this, "time", 0.5f};
    engine::Bound<engine::Image> process{this, "process"};
    engine::Sequence sequence;
    float target = 0;
};
