#pragma once

#include "engine/ScreenProperties.h"

// What a finished skill course did for its ability.
struct SkillCompleteProperties : engine::ScreenProperties {
    SkillCompleteProperties(int skillId, int oldLevel, int newLevel, int totalExp)
        : SkillId(skillId), OldLevel(oldLevel), NewLevel(newLevel), TotalExp(totalExp) {}

    int SkillId;
    int OldLevel;
    int NewLevel;
    int TotalExp;
};
