#pragma once

#include "ui/screens/training/PersonalTrainProperties.h"
#include "ui/screens/training/PersonalTrainerBtn.h"
#include "ui/shell/GamePanel.h"

// Lists the personal trainers of one kind for hire.
class PersonalTrainerUI : public GamePanel<PersonalTrainProperties> {
    void AddListeners() override { CloseOnTap(closeBtn); }
    void OnPropertiesSet() override;
    void OnPlayerModel();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::BoundList<PersonalTrainerBtn> trainerBtns{this, "trainerBtns"};
};
