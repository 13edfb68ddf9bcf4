#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/tween/Tween.h"

// Fades every active image and text on or below the object from nothing to the alpha that it has.
engine::Tween FadeInAll(engine::SceneObject& object, float seconds);

// Fades its object in when asked.
class FadeInFX : public engine::Widget {
public:
    void Play(float showTime);

private:
    engine::Tween _fade;
};
