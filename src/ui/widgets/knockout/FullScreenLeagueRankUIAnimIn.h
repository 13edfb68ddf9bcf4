#pragma once

#include "engine/ui/panels/Transition.h"
#include "engine/ui/templates/Fields.h"
#include "ui/widgets/knockout/ChampionFX.h"

// Opens the standings: with the reveal of the knockout bracket when the template shows one, else at once.
class FullScreenLeagueRankUIAnimIn : public engine::Transition {
public:
    void Animate(engine::Rect& target, Callback callWhenFinished) override;
    void Interrupt() override;

private:
    engine::Bound<ChampionFX> CLEliminationStage{this, "CLEliminationStage"};
};
