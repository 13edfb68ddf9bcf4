/*
 * Turns a line-up's packed text into player counts by position, and answers for single positions
 * from that map.
 */
#include "game/config/tables/FormationConfig.h"

#include "game/config/PackedCell.h"

const engine::OrderedMap<int, int>& FormationConfig::GetFormation() const {
    // The parsed map is kept, and an empty one means it has yet to be built.
    if (_formationDic.empty()) {
        engine::OrderedMap<int, int> counts;
        for (const auto& [position, count] : PackedCell::Pairs(Formation)) {
            // "1:1|2:0" leaves only position 1 in the map.
            if (count > 0) counts.Add(position, count);
        }
        _formationDic = std::move(counts);
    }
    return _formationDic;
}

int FormationConfig::GetPositionCount(int positionId) const {
    const int* count = GetFormation().Find(positionId);
    return count ? *count : 0;
}
