/*
 * Declares a panel with two pages over one set of widgets. ShowFirstTreatment and
 * ShowConservativeTreatment set the texts, and ShowPage switches the parts that differ. The panel
 * keeps no state of its own about the injury: it asks User each time, so a redraw follows the
 * career.
 */
#pragma once

#include "ui/shell/GamePanel.h"
#include "ui/widgets/common/VideoBtn.h"

// Lets an injured player choose between an operation and rehab, or finish a rehab that is under way. It closes itself
// when the injury is over.
class TreatmentUI : public GamePanel<> {
    void AddListeners() override;
    // The video button's callback is set apart from the panel's other listeners, so it needs its
    // own removal.
    void RemoveListeners() override { videoBtn->RemoveListener(); }
    void OnPropertiesSet() override;

    void SetOperationCost();
    void ShowFirstTreatment();
    void ShowConservativeTreatment();
    // True shows the rehab that is under way, false the first choice.
    void ShowPage(bool underWay);
    void UpdateTreatment();
    void OnTreat();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<VideoBtn> videoBtn{this, "videoBtn"};
    engine::Bound<engine::Button> treatBtn{this, "treatBtn"};
    // The price of the operation, red when the player's money falls short.
    engine::Bound<engine::Text> costText{this, "costText"};
    engine::Bound<engine::Button> diamondBtn{this, "diamondBtn"};
    engine::Bound<engine::Text> diamondText{this, "diamondText"};
    engine::Bound<engine::SceneObject> treatTitle{this, "treatTitle"};
    engine::Bound<engine::SceneObject> treatResult{this, "treatResult"};
    engine::Bound<engine::Text> remainTimeText{this, "remainTimeText"};
    engine::Bound<engine::Button> goBackBtn{this, "goBackBtn"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Text> videoBtnText{this, "videoBtnText"};
    engine::Bound<engine::Image> firstTreatmentImage{this, "firstTreatmentImage"};
    engine::Bound<engine::Image> conservativeTreatmentImage{this, "conservativeTreatmentImage"};
    engine::Bound<engine::Button> freeBtn{this, "freeBtn"};
    engine::Bound<engine::Text> freeBtnText{this, "freeBtnText"};
    engine::Bound<engine::Text> freeTipText{this, "freeTipText"};
};
