#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tween.h"

// Rolls through the players' names like a slot machine before it settles on one.
class NameChangeFX : public engine::Widget {
public:
    // The name ends in the colour that the text has now.
    void Play(std::string endName);

private:
    void WhenDisabled() override { _roll.Complete(); }

    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Setting<float> showTime{this, "showTime", 2.5f};
    engine::Tween _roll;
};
