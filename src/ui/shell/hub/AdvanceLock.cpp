/*
 * Only ever clears Interactable and never sets it, so a control disabled for another reason stays
 * disabled.
 */
#include "ui/shell/hub/AdvanceLock.h"

#include "engine/ui/drawing/Painter.h"
#include "game/career/User.h"
#include "game/competition/calendar/TimeManager.h"

void AdvanceLock::Affect(engine::Appearance& appearance) const {
    if (TimeManager::Instance().IsBusy() || !User::Instance().Model) appearance.Interactable = false;
}
