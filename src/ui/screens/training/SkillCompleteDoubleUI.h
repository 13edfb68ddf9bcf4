#pragma once

#include "ui/screens/training/SkillResultPanel.h"

// Shows a skill course's doubled result, in the place of SkillCompleteUI in the match-end chain.
class SkillCompleteDoubleUI : public SkillResultPanel {
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Text> abilityLevelText{this, "abilityLevelText"};
};
