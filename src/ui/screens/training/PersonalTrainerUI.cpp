#include "ui/screens/training/PersonalTrainerUI.h"

#include "game/config/CareerConstants.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/tables/PersonalTrainerConfig.h"

void PersonalTrainerUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    OnPlayerModel();
}

void PersonalTrainerUI::OnPlayerModel() {
    const int type = Properties->type;
    if (type == PTType::SKILL) titleText->SetText(Lang::Get(LangID::UISkillTrainer));
    if (type == PTType::POWER) titleText->SetText(Lang::Get(LangID::UIPowerTrainer));

    const auto rows = ConfigManger::Instance().GetTable<PersonalTrainerConfigTable>()->GetTrainerListByType(type);
    for (std::size_t i = 0; i < trainerBtns.size(); ++i) {
        trainerBtns[i]->SetActive(i < rows.size());
        if (i < rows.size()) trainerBtns[i]->SetData(rows[i]->id);
    }
}
