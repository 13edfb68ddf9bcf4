#pragma once

#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Text.h"

// A marquee: the text rests at the left edge of its strip, scrolls out to the left, and comes back.
class TrottingHorseLamp : public engine::Widget {
public:
    void Show();
    // Lets the current round end without another.
    void StopShow() { _show = false; }

private:
    void WhenStarted() override { Show(); }

    engine::Bound<engine::Rect> mask{this, "mask"};
    engine::Bound<engine::Text> content{this, "content"};
    engine::Setting<float> waitTime{this, "waitTime", 2};
    engine::Setting<float> speed{this, "speed", 100};

    bool _show = true;
    engine::Tween _sequence;
};
