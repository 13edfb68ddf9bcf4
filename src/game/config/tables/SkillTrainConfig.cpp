/*
 * Reads the two packed cells of a course: the ability levels it asks for, parsed once and kept,
 * and its diamond price, split out at every call.
 */
#include "game/config/tables/SkillTrainConfig.h"

#include "engine/Strings.h"
#include "game/config/PackedCell.h"

const engine::OrderedMap<int, int>& SkillTrainConfig::GetRequires() const {
    if (_requireDic.empty()) {
        engine::OrderedMap<int, int> levels;
        for (const auto& [ability, level] : PackedCell::Pairs(requirements)) levels.Add(ability, level);
        _requireDic = std::move(levels);
    }
    return _requireDic;
}

int SkillTrainConfig::GetDiamond() const {
    const auto parts = engine::Strings::Split(needDiamond, ':');
    // The price is the second part: 0:50 gives 50. A cell without a colon, such as an empty one,
    // gives 0.
    return parts.size() < 2 ? 0 : PackedCell::Number(parts[1]);
}
