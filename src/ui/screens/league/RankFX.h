#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"

// Pulses the arrow of the standings row that is the user's, which it knows by its pure green.
class RankFX : public engine::Widget {
private:
    void WhenEnabled() override { Stop(); }
    void WhenDisabled() override { sequence.Kill(); }
    void Update() override;
    void Stop();

    engine::Bound<engine::Text> rank{this, "rank"};
    engine::Bound<engine::Image> up{this, "up"};
    engine::Bound<engine::Image> down{this, "down"};
    bool isShowing = false;
    engine::Tween sequence;
};
