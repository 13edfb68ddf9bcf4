#include "ui/screens/training/SkillCompleteDoubleUI.h"

#include "engine/Numbers.h"
#include "game/config/LangID.h"

void SkillCompleteDoubleUI::AddListeners() {
    ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK);
    ShowNextOnTap(confirmBtn, SoundId::NORMAL_BTN_CLICK);
}

void SkillCompleteDoubleUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    abilityNameText->SetText(AbilityNameWith(LangID::EXP));
    abilityLevelText->SetText(AbilityNameWith(LangID::LV));
    ShowGain(engine::Saturate(std::int64_t{2} * Properties->TotalExp));
}
