#pragma once

#include <functional>
#include <string>

#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Text.h"

// Counts a number up from 0. Set the text to the final number, then call Init and Show.
class TextFX : public engine::Widget {
public:
    // Takes the number from the text, which becomes "0". Throws when the text is no number.
    void Init();
    // For Show2; the text becomes "0(+0)".
    void Init(int firstDigit, int secondDigit);

    void Show();
    // Counts both numbers, as in "12(+3)".
    void Show2();

private:
    void WhenDisabled() override;
    engine::Text& Number() const { return text ? *text : *GetObject().GetComponent<engine::Text>(); }
    void CountUp(std::function<std::string(double share)> format);

    // The text on its own object, unless bound.
    engine::Bound<engine::Text> text{this, "text", engine::Need::Optional};
    engine::Setting<float> time{this, "time", 1};
    engine::Setting<float> delay{this, "delay", 0};
    engine::Setting<bool> haveSound{this, "haveSound", false};

    int _end = 0;
    int _end1 = 0;
    bool _isInit = false;
    engine::Tween _count;
};
