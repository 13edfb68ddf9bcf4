/*
 * Declares the toast's widget. One call writes all four bound children, so a toast used again
 * keeps nothing of its last achievement.
 */
#pragma once

#include "engine/ui/Widgets.h"

// The toast of one unlocked achievement.
class AchievementPopItem : public engine::Widget {
public:
    void SetData(int id);

private:
    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> desText{this, "desText"};
    engine::Bound<engine::Text> pointText{this, "pointText"};
    engine::Bound<engine::Image> icon{this, "icon"};
};
