/*
 * Registers the season screens as components in a single call. The registration takes them as
 * template arguments.
 */
#include "ui/screens/seasons/SeasonComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/seasons/ClubLevelChangeUI.h"
#include "ui/screens/seasons/ClubSeasonEndUI.h"
#include "ui/screens/seasons/ClubTargetResultUI.h"
#include "ui/screens/seasons/ClubTargetUI.h"
#include "ui/screens/seasons/EvaluateUI.h"
#include "ui/screens/seasons/HotShopUI.h"
#include "ui/screens/seasons/LeagueSeasonEndUI.h"
#include "ui/screens/seasons/SalaryAdjustmentUI.h"
#include "ui/screens/seasons/SeasonBeginUI.h"
#include "ui/screens/seasons/SeasonCdListUI.h"
#include "ui/screens/seasons/SeasonCdUI.h"
#include "ui/screens/seasons/SeasonEndUI.h"

// A new season screen needs two edits here, its header above and its type in this list. A screen
// that is only included still compiles but is not registered, so its absence does not show up at
// build time.
void RegisterSeasonComponents() {
    engine::ComponentRegistry::Register<ClubLevelChangeUI, ClubSeasonEndUI, ClubTargetResultUI, ClubTargetUI,
                                        EvaluateUI, HotShopUI, LeagueSeasonEndUI, SalaryAdjustmentUI, SeasonBeginUI,
                                        SeasonCdListUI, SeasonCdUI, SeasonEndUI>();
}
