/*
 * Lets an owner play a bubble's entrance whose timings, starting scale and distance are settings.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tween.h"

// A speech bubble that rises, grows and fades in.
class DialogFX : public engine::Widget {
public:
    // Does not activate `bubble`; the caller does that first, as CrownTrigger does. `endCallback`
    // runs when the fade ends.
    void Play(engine::Tween::Callback endCallback);

    engine::Bound<engine::Image> bubble{this, "bubble"};

private:
    engine::Bound<engine::Text> dialog{this, "dialog"};
    engine::Setting<float> fadeTime{this, "fadeTime", 0.3f};
    engine::Setting<float> beginScale{this, "beginScale", 0.5f};
    engine::Setting<float> scaleTime{this, "scaleTime", 0.3f};
    engine::Setting<float> moveTime{this, "moveTime", 0.3f};
    engine::Setting<float> stepSize{this, "stepSize", 50};
};
