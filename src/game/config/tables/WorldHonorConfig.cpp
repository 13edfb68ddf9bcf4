/*
 * Builds an award's weighted candidate bucket on first use and keeps it for later draws.
 */
#include "game/config/tables/WorldHonorConfig.h"

#include "game/config/PackedCell.h"

XShakeBucket<int>& WorldHonorConfig::GetRander() const {
    if (!_rander) {
        const auto candidates = PackedCell::Pairs(Candidates);
        _rander.emplace();
        // The cell holds player:weight, but AddItem takes the weight first.
        for (const auto& [player, weight] : candidates) _rander->AddItem(weight, player);
    }
    return *_rander;
}
