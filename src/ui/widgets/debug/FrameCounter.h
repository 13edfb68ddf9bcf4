#pragma once

#include "engine/ui/Widgets.h"

// Shows the frames a second, averaged over half a second.
class FrameCounter : public engine::Widget {
    void WhenEnabled() override;
    void Update() override;

    engine::Bound<engine::Text> rateText{this, "rateText"};
    double _since = 0;
    int _frames = 0;
};
