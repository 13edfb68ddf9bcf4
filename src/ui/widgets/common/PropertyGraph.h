#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

// The six-axis radar of a player's attributes. A long run of taps on it opens the developer panel.
class PropertyGraph : public engine::Widget {
public:
    // Shares of the radius in the order of the captions; a seventh repeats the first.
    void DrawPolygon(const std::vector<float>& values);
    void SetPropertyNames(const std::vector<std::string>& names);

    void AddListener();
    void RemoveListener();

private:
    void OnDebug();

    engine::Bound<engine::Polygon> polygon{this, "polygon"};
    engine::Bound<engine::Button> debugBtn{this, "debugBtn"};
    engine::BoundList<engine::Text> PropertyNameTexts{this, "PropertyNameTexts"};

    int _debugBtnClickCnt = 0;
    double _debugBtnLastClickTime = 0;
};
