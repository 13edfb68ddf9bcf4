#pragma once

#include "engine/ui/Widgets.h"

class UserAbility;

// How full an ability's bar is. A level that takes no experience has an empty one.
float AbilityFill(int exp, int upExp);
// "Lv12"
std::string AbilityLevelLabel(int level);

// One ability in the player's profile: its name, its level and the way to the next.
class AbilityItem : public engine::Widget {
public:
    void SetData(const UserAbility& ability);

private:
    engine::Bound<engine::Text> abilityNameText{this, "abilityNameText"};
    engine::Bound<engine::Text> abilityLevelText{this, "abilityLevelText"};
    engine::Bound<engine::Image> abilityExpProgress{this, "abilityExpProgress"};
};
