/*
 * Picks a random message for a match by giving AnyWhere a filter. One lookup weighs trigger,
 * result and count, the other the trigger alone.
 */
#include "game/config/tables/BattleMessageConfig.h"

#include "game/config/MatchConstants.h"

engine::Ptr<const BattleMessageConfig> BattleMessageConfigTable::GetRandConfig(int triggerType, int battleResultType,
                                                                               int count) const {
    return AnyWhere([&](const Row& row) {
        // A row marked ALL fits whichever result is asked for.
        const bool fitsResult =
            row.BattleResultType == BattleResultType::ALL || row.BattleResultType == battleResultType;
        // Both bounds are inclusive: a row for 2 to 4 fits a count of 4 but not 5.
        return row.TriggerType == triggerType && fitsResult && row.MinCount <= count && count <= row.MaxCount;
    });
}

engine::Ptr<const BattleMessageConfig> BattleMessageConfigTable::GetRandConfigByTriggerType(int triggerType) const {
    return AnyWhere([&](const Row& row) { return row.TriggerType == triggerType; });
}
