/*
 * Registers the nine list, screen and effect components of the league screens with the engine in a
 * single call, so that a template which names one of them can be built. A component added to these
 * screens has to join the list here too.
 */
#include "ui/screens/league/LeagueComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/league/FullScreenLeagueRankListAdapter.h"
#include "ui/screens/league/LeagueClubRankListAdapter.h"
#include "ui/screens/league/LeaguePlayerRankListAdapter.h"
#include "ui/screens/league/LeagueRankDataUI.h"
#include "ui/screens/league/LeagueRankUI.h"
#include "ui/screens/league/NextMatchListAdapter.h"
#include "ui/screens/league/NextMatchUI.h"
#include "ui/screens/league/RankFX.h"
#include "ui/screens/league/SeasonMatchListAdapter.h"

void RegisterLeagueComponents() {
    engine::ComponentRegistry::Register<FullScreenLeagueRankListAdapter, LeagueClubRankListAdapter,
                                        LeaguePlayerRankListAdapter, LeagueRankDataUI, LeagueRankUI,
                                        NextMatchListAdapter, NextMatchUI, RankFX, SeasonMatchListAdapter>();
}
