#pragma once

#include "engine/ScreenProperties.h"
#include "game/save/TutorialEnums.h"

// The step that the tutorial overlay runs.
struct TutorialProperties : engine::ScreenProperties {
    TutorialEnums::TutorialId tutorialId;

    explicit TutorialProperties(TutorialEnums::TutorialId id) : tutorialId(id) {}
};
