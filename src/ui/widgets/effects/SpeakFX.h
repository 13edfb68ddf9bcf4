#pragma once

#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Text.h"

// Types out what a text says now.
class SpeakFX : public engine::Widget {
public:
    void Play(float showTime, float delay, engine::Tween::Callback callback = {});

private:
    // The text on its own object, unless bound.
    engine::Bound<engine::Text> content{this, "content", engine::Need::Optional};
};
