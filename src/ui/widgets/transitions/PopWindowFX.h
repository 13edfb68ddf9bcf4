#pragma once

#include "engine/ui/panels/Transition.h"
#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"

namespace engine {
class Button;
}

// Pops up the panel's content, its first child, and then reveals its buttons one after another.
class PopWindowFX : public engine::Transition {
public:
    void Animate(engine::Rect& target, Callback callWhenFinished) override;
    void Interrupt() override;

private:
    void Reveal(engine::Button& button, float at);

    engine::Setting<float> scaleSize{this, "scaleSize", 0.5f};
    engine::Setting<float> scaleTime{this, "scaleTime", 0.2f};
    engine::Setting<float> biasY{this, "biasY", -50};
    engine::Setting<float> showTime{this, "showTime", 0.1f};
    // When false, everything fades in together instead.
    engine::Setting<bool> flag{this, "flag", true};

    engine::Sequence _sequence;
};
