#pragma once

#include "ui/screens/training/SkillTrainListAdapter.h"
#include "ui/shell/GamePanel.h"

// The list of skill courses. Starting one closes it.
class SkillTrainUI : public GamePanel<> {
    void AddListeners() override { CloseOnTap(closeBtn); }

    void OnPropertiesSet() override {
        PlaySound(SoundId::PANEL_POPUP);
        skillList->SetData();
    }

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<SkillTrainListAdapter> skillList{this, "skillList"};
};
