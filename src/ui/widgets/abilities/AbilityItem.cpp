/*
 * Writes an ability's name and level, and runs its bar from empty to the share of experience
 * gained.
 */
#include "ui/widgets/abilities/AbilityItem.h"

#include <algorithm>

#include "engine/ui/tween/Tweens.h"
#include "game/career/player/UserAbility.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/AbilityLevelConfig.h"

using namespace engine;

float AbilityFill(int exp, int upExp) {
    // The test prevents a division by zero. 30 of 120 gives 0.25, and 150 of 120 is cut to 1.
    return upExp > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(upExp), 0.0f, 1.0f) : 0;
}

std::string AbilityLevelLabel(int level) {
    return "Lv" + std::to_string(level);
}

void AbilityItem::SetData(const UserAbility& ability) {
    abilityNameText->SetText(ability.GetName());
    abilityLevelText->SetText(AbilityLevelLabel(ability.Level));
    // A fill still running from earlier data would compete with the new one.
    Tweens::Kill(*abilityExpProgress);
    abilityExpProgress->SetFillAmount(0);
    Tweens::Fill(*abilityExpProgress, AbilityFill(ability.CurExp, AbilityLevelConfig::UpExpOf(ability.Level)), 0.3f);
}
