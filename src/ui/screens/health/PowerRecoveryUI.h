/*
 * Declares a panel with two ways to regain stamina. The taps lead to OnVideo or OnConfirm, and
 * OnPaid finishes what OnConfirm began. The purchase steps share the _confirm flag, which must be
 * cleared on every way out of a purchase, or the confirm button would stay dead.
 */
#pragma once

#include "ui/shell/GamePanel.h"
#include "ui/widgets/common/VideoBtn.h"

// Gives stamina back, for free or for diamonds.
class PowerRecoveryUI : public GamePanel<> {
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override;
    void UpdateBtnsUI();
    void SetDiamondTextColor();
    // The free recovery.
    void OnVideo();
    void OnConfirm();
    void OnPaid();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<VideoBtn> videoBtn{this, "videoBtn"};
    engine::Bound<VideoBtn> internationalVidoeBtn{this, "internationalVidoeBtn"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    // Shows the diamond price; SetDiamondTextColor tints it.
    engine::Bound<engine::Text> confirmTxt{this, "confirmTxt"};
    engine::Bound<engine::Button> freeBtn{this, "freeBtn"};
    engine::Bound<engine::Text> freeTipText{this, "freeTipText"};
    engine::Bound<engine::SceneObject> internationalCanvas{this, "internationalCanvas"};
    // A spend is under way.
    bool _confirm = false;
};
