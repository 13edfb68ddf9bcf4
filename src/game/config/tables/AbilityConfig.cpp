/*
 * Works out what an ability at a given level adds to one attribute, by picking the factor that
 * belongs to the attribute's type.
 */
#include "game/config/tables/AbilityConfig.h"

#include "game/config/CareerConstants.h"

float AbilityConfig::GetAttribute(int type, float level) const {
    const auto times = [level](int factor) { return static_cast<float>(factor) * level; };
    switch (type) {
        case AttributeType::Atk: return times(atk);
        case AttributeType::Def: return times(def);
        case AttributeType::Speed: return times(speed);
        case AttributeType::Power: return times(power);
        case AttributeType::Strength: return times(strength);
        case AttributeType::Technique: return times(technique);
        // The factors are summed first: atk 2 and def 3 at level 4 give 20.
        case AttributeType::Atk_And_Def: return times(atk + def);
        default: return 0;
    }
}
