/*
 * Plans a side's substitutions before play. It draws a bench by strength, marks those who may
 * play, and pairs up to three of them with a starter in the same position. The starter's last
 * minute becomes the substitute's first.
 */
#include "game/competition/match/SubstituteHelper.h"

#include "game/competition/match/BattleClubBase.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/save/PlayModel.h"

namespace {

std::vector<BattlePlayer*> DrawBench(const BattleClubBase& side) {
    XShakeBucket<BattlePlayer*> bench;
    for (const auto& player : side.Players) {
        if (player->state == BattlePlayerState::NOT_PLAYING) bench.AddItem(player->GetAtkAndDef(), player.get());
    }
    return bench.GetN(SubstituteHelper::TOTAL_SUBSTITUTE_COUNT);
}

BattlePlayer* DrawStarterToReplace(const BattleClubBase& side, int positionId) {
    XShakeBucket<BattlePlayer*> starters;
    for (const auto& player : side.PlayingList) {
        // A starter who has already been replaced no longer plays to the end, so he can't be
        // replaced twice.
        if (player->state == BattlePlayerState::FIRST && player->GetPositionId() == positionId &&
            player->IsPlayingToEnd()) {
            starters.AddItem(1, player.get());
        }
    }
    return starters.GetOne();
}

int DrawMinute() {
    // Outside that mode changes fall at the half-time mark.
    if (!PlayModel::IsPlayer()) return BattleTime::FIRST_HALF_TIME;
    return XShake::GetPointBetween(20, BattleTime::TOTAL_TIME - 1);
}

}  // namespace

void SubstituteHelper::Substitute(BattleClubBase& side, int battleType) {
    int planned = XShake::GetPointBetween(0, 3);
    for (auto* substitute : DrawBench(side)) {
        if (!substitute->CanPlay(battleType)) continue;
        substitute->state = BattlePlayerState::SUBSTITUTE;
        // Goes on instead of stopping, so that the rest of the bench is still marked as
        // substitutes.
        if (planned == 0) continue;
        auto* starter = DrawStarterToReplace(side, substitute->GetPositionId());
        // Without a starter to replace he stays on the bench, and the planned change is left for
        // the next one.
        if (!starter) continue;

        starter->EndBattleTime = DrawMinute();
        substitute->state = BattlePlayerState::SUBSTITUTE_PLAYING;
        side.AddToPlaying(substitute, starter->EndBattleTime);
        --planned;
    }
}
