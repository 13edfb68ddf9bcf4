#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"

// Counts one row of team statistics up from nothing to what it shows.
class TechStatisticsItemFX : public engine::Widget {
public:
    // Remembers the row's numbers and bars, and zeroes them.
    void Init();
    void Play();

private:
    std::array<engine::Image*, 4> Bars() const;
    engine::Tween CountUp(engine::Text& text, int value) const;

    engine::Setting<float> showTime{this, "showTime", 0.5f};
    engine::Bound<engine::Image> homeGreenProcess{this, "homeGreenProcess"};
    engine::Bound<engine::Image> homeGrayProcess{this, "homeGrayProcess"};
    engine::Bound<engine::Text> homeScore{this, "homeScore"};
    engine::Bound<engine::Image> awayGreenProcess{this, "awayGreenProcess"};
    engine::Bound<engine::Image> awayGrayProcess{this, "awayGrayProcess"};
    engine::Bound<engine::Text> awayScore{this, "awayScore"};

    std::string text1;
    std::string text2;
    // In the order of Bars.
    std::array<float, 4> _fills{};
    engine::Sequence sequence;
};

// Slides a card of statistics in and out, and reveals its button while the rows count up.
class HalftimeFX : public engine::Widget {
public:
    void ShowUpInit();
    void ShowUp();
    void Init();
    void PlayNumberFX();
    void Quit(std::function<void()> callback = {});

private:
    void HideButton();
    void Shift(float distance);
    engine::Tween Slide(float distance);

    engine::Setting<float> showTime{this, "showTime"};
    engine::Bound<engine::Button> btn{this, "btn", engine::Need::Optional};
    engine::Bound<engine::Text> btnText{this, "btnText", engine::Need::Optional};
};
