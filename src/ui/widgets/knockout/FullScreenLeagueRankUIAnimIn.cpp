/*
 * Opens with the bracket reveal if one starts, and otherwise calls back at once.
 */
#include "ui/widgets/knockout/FullScreenLeagueRankUIAnimIn.h"

void FullScreenLeagueRankUIAnimIn::Animate(engine::Rect& /*target*/, Callback callWhenFinished) {
    if (CLEliminationStage->GetObject().IsActiveInHierarchy()) {
        // Copied, since the fallback below still needs it.
        CLEliminationStage->onFinished = callWhenFinished;
        if (CLEliminationStage->Play()) return;
    }
    if (callWhenFinished) callWhenFinished();
}

void FullScreenLeagueRankUIAnimIn::Interrupt() {
    CLEliminationStage->StopAllRoutines();
}
