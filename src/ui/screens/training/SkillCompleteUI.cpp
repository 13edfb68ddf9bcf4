#include "ui/screens/training/SkillCompleteUI.h"

#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "game/save/RecordManager.h"
#include "ui/widgets/utilities/DiamondPrice.h"

void SkillCompleteUI::AddListeners() {
    OnTap(closeBtn, {this, &SkillCompleteUI::OnClose}, NoSound);
    OnTap(confirmBtn, {this, &SkillCompleteUI::OnClose}, NoSound);
    OnTap(diamondBtn, {this, &SkillCompleteUI::OnDiamond}, NoSound);
    // The video has no reward, which is why the template hides its button.
    videoBtn->InitCallback(VideoConfig::VideoId::DoubleSkillExp, {});
}

void SkillCompleteUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    _spending = false;
    const auto row = FindConfig<SkillTrainConfig>(Properties->SkillId);
    skillNameText->SetText(row->name());
    skillIconImage->SetSprite(ResPath::SKILL_ICON + row->icon);
    abilityNameText->SetText(AbilityName());
    abilityNameWithExpText->SetText(AbilityNameWith(LangID::EXP));
    ShowGain(Properties->TotalExp);
    UpdateDiamondText();
}

void SkillCompleteUI::UpdateDiamondText() {
    diamondText->SetNumber(-IAPConst::SKILL_EXP_DOUBLE);
    DiamondPrice::Tint(*diamondText, IAPConst::SKILL_EXP_DOUBLE, diamondTextColor);
}

void SkillCompleteUI::OnClose() {
    // The doubled panel carries the chain on; leaving before it opens would move the chain twice.
    if (_spending) return;
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    CloseAndShowNext();
}

void SkillCompleteUI::OnDiamond() {
    if (std::exchange(_spending, true)) return;
    IAPManager::Instance().Buy(IAPOperation::SKILL_EXP_DOUBLE, IAPConst::SKILL_EXP_DOUBLE,
                               engine::Listener<>{this, &SkillCompleteUI::OnDoubled},
                               engine::Listener<>{this, [this] { _spending = false; }});
}

void SkillCompleteUI::OnDoubled() {
    User::Instance().TrainManager->DoDoubleSkillExp(Properties->SkillId, Properties->OldLevel, Properties->TotalExp);
    Hide();
    RecordManager::Instance().SaveRecord();
}
