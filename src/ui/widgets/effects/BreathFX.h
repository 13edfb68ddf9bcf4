#pragma once

#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"

// Pulses an image while its own object is active or, in reverse, while that is not.
class BreathFX : public engine::Widget {
public:
    void Show();
    void Stop();

private:
    void WhenEnabled() override { reverse ? Stop() : Show(); }
    void WhenDisabled() override { reverse ? Show() : Stop(); }
    engine::Rect& Pulsing() const { return image ? *image : GetRect(); }

    // Its own object, unless bound.
    engine::Bound<engine::Rect> image{this, "image", engine::Need::Optional};
    engine::Setting<float> breathTime{this, "breathTime", 0.8f};
    engine::Setting<bool> reverse{this, "reverse", false};
    engine::Setting<float> scaleSize{this, "scaleSize", 1.2f};

    engine::Tween _sequence;
};
