/*
 * Picks a random wording for the news of a signing, either by trigger, league type and rank or by
 * trigger alone.
 */
#include "game/config/tables/ContractMessageConfig.h"

engine::Ptr<const ContractMessageConfig> ContractMessageConfigTable::GetRandConfig(int triggerType, int count,
                                                                                   int leagueType) const {
    return AnyWhere([&](const Row& row) {
        // The league type must match exactly, and both rank bounds are inclusive: 1 to 3 takes in
        // rank 3.
        return row.TriggerType == triggerType && row.LeagType == leagueType && row.MinCount <= count &&
               count <= row.MaxCount;
    });
}

engine::Ptr<const ContractMessageConfig> ContractMessageConfigTable::GetRandConfigByTriggerType(int triggerType) const {
    return AnyWhere([&](const Row& row) { return row.TriggerType == triggerType; });
}
