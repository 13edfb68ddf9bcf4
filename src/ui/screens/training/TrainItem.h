#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/animation/Animator.h"
#include "engine/ui/tween/Tween.h"

class RoutineTrain;

// One daily routine: its level as pips, the club's in yellow and the player's in green, between a minus and a plus.
class TrainItem : public engine::Widget {
public:
    void SetData(int trainId);
    // The bubble that all the rows share.
    void SetTipsUI(engine::Handle<engine::SceneObject> tips);
    int GetId() const { return id; }

    void Refresh();
    // Flashes the row and its top pip.
    void Show();
    // Takes the tip away.
    void Hidden();

    engine::Handle<engine::Text> tipText;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnAdd();
    void OnDel();
    void UpdateDelBtn();
    const RoutineTrain& Drill() const;

    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> descText{this, "descText"};
    engine::Bound<engine::Button> addBtn{this, "addBtn"};
    engine::Bound<engine::Button> delBtn{this, "delBtn"};
    engine::BoundList<engine::Image> progressList{this, "progressList"};
    engine::Bound<engine::Animator> backAnim{this, "backAnim"};
    engine::Handle<engine::SceneObject> tipsUI;
    engine::Tween _tipTimer;
    int id = 0;
};
