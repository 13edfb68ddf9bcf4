#pragma once

#include <string>

#include "game/panels/SkillCompleteProperties.h"
#include "ui/shell/GamePanel.h"

// What the two panels of a finished skill course share: the experience, and the ability's level before and after.
class SkillResultPanel : public GamePanel<SkillCompleteProperties> {
protected:
    void ShowGain(int exp);
    std::string AbilityName() const;
    // The ability's name and the word with that text id, spaced as the language writes them.
    std::string AbilityNameWith(int wordId) const;

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> abilityNameText{this, "abilityNameText"};

private:
    engine::Bound<engine::Text> totalExpText{this, "totalExpText"};
    engine::Bound<engine::Text> oldLevelText{this, "oldLevelText"};
    engine::Bound<engine::Text> newLevelText{this, "newLevelText"};
};
