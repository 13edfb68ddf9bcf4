/*
 * Expands a round's packed pairs into numbered fixtures, parsing the text once and numbering the
 * fixtures anew for each caller.
 */
#include "game/config/tables/RoundBattleRuleConfig.h"

#include "game/config/PackedCell.h"

std::vector<BattleStruct> RoundBattleRuleConfig::GetBattles(int roundId) const {
    if (!_pairs) _pairs = PackedCell::Pairs(battles);
    std::vector<BattleStruct> list;
    list.reserve(_pairs->size());
    for (const auto& [home, away] : *_pairs) {
        // The size before the insert gives the index, so round 12 yields 1201, 1202 and so on.
        list.emplace_back(roundId, static_cast<int>(list.size()) + 1, home, away);
    }
    return list;
}

std::vector<BattleStruct> RoundBattleRuleConfig::GetCLGroupBattles(int seasonId, int groupId, int roundId) const {
    // Season 1, round 2, group 3 gives 123, so its fixtures start at 12301. Round and group take
    // one decimal digit each.
    return GetBattles(seasonId * 100 + roundId * 10 + groupId);
}
