#pragma once

#include <vector>

#include "ui/shell/GamePanel.h"
#include "ui/widgets/abilities/AbilityLearnItem.h"

// Where the user spends the shares of a game's experience on his abilities. The chain waits until he has.
class PropertyUI : public GamePanel<> {
private:
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnAbilityAdd(const Narvo::EventArgs& args);
    void OnNext();
    void SetExpPoint(int count);
    void RefreshExpText(int sharesLeft);
    static bool IsAllAbilityMax();

    engine::Bound<engine::ScrollView> scrollView{this, "scrollView"};
    engine::Bound<engine::Button> nextBtn{this, "nextBtn"};
    engine::Bound<engine::Text> expText{this, "expText"};
    // One marker for each share.
    engine::BoundList<engine::SceneObject> expPoint{this, "expPoint"};
    engine::BoundTemplate rowTemplate{this, "rowTemplate"};

    std::vector<engine::Handle<AbilityLearnItem>> _rows;
    engine::Tween _countDown;
    engine::Tween _markerPop;
};
