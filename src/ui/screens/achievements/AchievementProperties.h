/*
 * Carries the choice of tab to the achievements panel. A caller that names no model gets the
 * Player tab.
 */
#pragma once

#include "engine/ScreenProperties.h"
#include "game/config/AchievementConst.h"

// The tab that the achievements open on.
struct AchievementProperties : engine::ScreenProperties {
    AchievementConst::AchievementModel Model;

    explicit AchievementProperties(
        AchievementConst::AchievementModel model = AchievementConst::AchievementModel::Player)
        : Model(model) {}
};
