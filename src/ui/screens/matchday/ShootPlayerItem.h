#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"

class BattlePlayer;

// One attempt of a shoot-out. Each of its two layouts has the children "Role", "Name", "Goal" and "Miss".
class ShootPlayerItem : public engine::Widget {
public:
    static constexpr int Scored = 1;
    static constexpr int Missed = -1;
    static constexpr int NotTaken = 0;

    void SetData(const BattlePlayer& player, bool isHome, int result);
    // Stamps the result on the row.
    engine::Sequence Reveal();

private:
    engine::SceneObject& Layout() const { return _isHome ? *homeCanvas : *awayCanvas; }

    engine::Bound<engine::SceneObject> homeCanvas{this, "homeCanvas"};
    engine::Bound<engine::SceneObject> awayCanvas{this, "awayCanvas"};
    bool _isHome = true;
    int _result = NotTaken;
};
