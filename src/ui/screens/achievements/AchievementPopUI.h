#pragma once

#include <vector>

#include "engine/ui/list/ObjectPool.h"
#include "ui/shell/GamePanel.h"

// Shows the achievements of the registry's pop list, one toast after another, and then hides.
class AchievementPopUI : public GamePanel<> {
private:
    void WhenCreated() override;

    void PopStart();
    engine::Routine Pop();
    void ShowToast(int id);
    void Despawn(engine::Rect& item);

    engine::Bound<engine::ObjectPool> pool{this, "pool"};
    engine::Setting<float> stayTime{this, "stayTime", 2};
    engine::Setting<float> fadeoutTime{this, "fadeoutTime", 1.5f};

    std::vector<engine::Rect*> _popItems;
    engine::RoutineHandle _popRoutine;
};
