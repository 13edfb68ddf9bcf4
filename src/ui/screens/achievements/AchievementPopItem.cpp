/*
 * Fills one toast from the configuration row of an achievement id, with the achievement's name set
 * into a localized sentence. The row is used without a check, so the id must be a configured one.
 */
#include "ui/screens/achievements/AchievementPopItem.h"

#include "engine/Log.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/tables/AchievementConfig.h"

void AchievementPopItem::SetData(int id) {
    engine::Log::Info("AchievementPopItem: {}", id);
    const auto row = FindConfig<AchievementConfig>(id);
    nameText->SetText(Lang::Get(LangID::Achievement_Complete, {{"AchievementName", row->Name()}}));
    desText->SetText(row->Des());
    pointText->SetNumber(row->point);
    icon->SetSprite(ResPath::ACHIEVEMENT_ICON + row->icon);
}
