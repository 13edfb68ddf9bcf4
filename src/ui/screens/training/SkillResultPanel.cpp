#include "ui/screens/training/SkillResultPanel.h"

#include <fmt/format.h>

#include "framework/client/Globalizer.h"
#include "game/config/ConfigManger.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/SkillTrainConfig.h"

void SkillResultPanel::ShowGain(int exp) {
    totalExpText->SetText(fmt::format("+{}", exp));
    oldLevelText->SetText(fmt::format("Lv {}", Properties->OldLevel));
    newLevelText->SetText(fmt::format("Lv {}", Properties->NewLevel));
}

std::string SkillResultPanel::AbilityName() const {
    return FindConfig<AbilityConfig>(FindConfig<SkillTrainConfig>(Properties->SkillId)->abilitys)->name();
}

std::string SkillResultPanel::AbilityNameWith(int wordId) const {
    const bool spaced = InternationalLogic::CurrentLanguage() == Narvo::Globalization::LanguageType::English;
    return AbilityName() + (spaced ? " " : "") + Lang::Get(wordId);
}
