/*
 * Holds an offer with three ways out: confirm, cancel, or just close. The first two go to the
 * career's TrainManager, so they need an open career.
 */
#pragma once

#include "ui/shell/GamePanel.h"
#include "ui/widgets/common/VideoBtn.h"

// The offer of the early-morning camp. Closing it leaves the offer open.
class LosAngeles4amUI : public GamePanel<> {
private:
    void AddListeners() override;
    // Overridden only to release the callback of videoBtn.
    void RemoveListeners() override;
    void OnPropertiesSet() override;

    void UpdateBtnsUI();
    void OnConfirm();
    void OnCancel();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<VideoBtn> videoBtn{this, "videoBtn"};
    engine::Bound<engine::Button> noAdvBtn{this, "noAdvBtn"};
    engine::Bound<engine::Text> noAdvTipText{this, "noAdvTipText"};
};
