#include "ui/screens/league/LeagueComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/league/FullScreenLeagueRankListAdapter.h"
#include "ui/screens/league/RankFX.h"

void RegisterLeagueComponents() {
    engine::ComponentRegistry::Register<FullScreenLeagueRankListAdapter, RankFX>();
}
