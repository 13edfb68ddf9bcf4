/*
 * Puts the achievement screen's four component classes into the registry in one call; a further
 * component can join the same list.
 */
#include "ui/screens/achievements/AchievementComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/achievements/AchievementPopItem.h"
#include "ui/screens/achievements/AchievementPopUI.h"
#include "ui/screens/achievements/AchievementUI.h"

void RegisterAchievementComponents() {
    engine::ComponentRegistry::Register<AchievementListAdapter, AchievementPopItem, AchievementPopUI, AchievementUI>();
}
