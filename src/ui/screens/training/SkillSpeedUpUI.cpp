#include "ui/screens/training/SkillSpeedUpUI.h"

#include "game/career/IAPConst.h"
#include "game/career/User.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/Lang.h"
#include "ui/widgets/utilities/DiamondPrice.h"

void SkillSpeedUpUI::AddListeners() {
    OnTap(closeBtn, [this] { Hide(); });
    OnTap(cancelBtn, [this] { Hide(); });
    OnTap(diamondBtn, [] { User::Instance().TrainManager->SpeedUpSkill(); });
    OnEvent(DiamondPrice::BalanceChanged, {this, &SkillSpeedUpUI::SetDiamondTextColor});
}

void SkillSpeedUpUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    diamondText->SetNumber(IAPConst::SKILL_TIME_REDUCE);
    SetDiamondTextColor();
    desText->SetText(Lang::Get(LangID::SPEEDUPCOST, {{"Diamond", std::to_string(IAPConst::SKILL_TIME_REDUCE)}}));
}

void SkillSpeedUpUI::SetDiamondTextColor() {
    DiamondPrice::Tint(*diamondText, IAPConst::SKILL_TIME_REDUCE, engine::Color::White);
}
