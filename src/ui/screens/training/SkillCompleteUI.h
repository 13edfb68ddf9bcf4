#pragma once

#include "ui/screens/training/SkillResultPanel.h"
#include "ui/widgets/common/VideoBtn.h"

// Shows what a skill course brought, and offers to double it for diamonds. A panel of the match-end chain.
class SkillCompleteUI : public SkillResultPanel {
    void WhenCreated() override { diamondTextColor = diamondText->GetColor(); }
    void AddListeners() override;
    void RemoveListeners() override { videoBtn->RemoveListener(); }
    void OnPropertiesSet() override;
    void UpdateDiamondText();
    void OnClose();
    void OnDiamond();
    void OnDoubled();

    engine::Bound<VideoBtn> videoBtn{this, "videoBtn"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Button> diamondBtn{this, "diamondBtn"};
    engine::Bound<engine::Text> diamondText{this, "diamondText"};
    engine::Bound<engine::Image> skillIconImage{this, "skillIconImage"};
    engine::Bound<engine::Text> skillNameText{this, "skillNameText"};
    engine::Bound<engine::Text> abilityNameWithExpText{this, "abilityNameWithExpText"};
    engine::Color diamondTextColor;
    bool _spending = false;
};
