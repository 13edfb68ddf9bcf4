/*
 * Hands the bracket, its ties and the opening transition of the standings to the component
 * registry in one call.
 */
#include "ui/widgets/knockout/KnockoutComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/knockout/CLEItemFX.h"
#include "ui/widgets/knockout/ChampionFX.h"
#include "ui/widgets/knockout/FullScreenLeagueRankUIAnimIn.h"

void RegisterKnockoutComponents() {
    engine::ComponentRegistry::Register<ChampionFX, CLEItemFX, FullScreenLeagueRankUIAnimIn>();
}
