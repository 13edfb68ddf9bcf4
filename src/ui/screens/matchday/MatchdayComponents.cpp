/*
 * Registers the matchday panels and widgets with the component registry in a single call, which
 * gathers their types from the headers included here.
 */
#include "ui/screens/matchday/MatchdayComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/matchday/BattleDetailUI.h"
#include "ui/screens/matchday/CourseResultListAdapter.h"
#include "ui/screens/matchday/FullScreenLeagueRankUI.h"
#include "ui/screens/matchday/LeagueResultUI.h"
#include "ui/screens/matchday/OptionBtn.h"
#include "ui/screens/matchday/PlayerItem.h"
#include "ui/screens/matchday/PropertyUI.h"
#include "ui/screens/matchday/ShootPlayerItem.h"
#include "ui/screens/matchday/ShootoutPanel.h"
#include "ui/screens/matchday/UserRandomEventUI.h"

// A new component needs both its header above and its type in this list; a header alone registers
// nothing.
void RegisterMatchdayComponents() {
    engine::ComponentRegistry::Register<BattleDetailUI, CourseResultListAdapter, FullScreenLeagueRankUI, LeagueResultUI,
                                        OptionBtn, PlayerItem, PropertyUI, ShootPlayerItem, ShootoutPanel,
                                        UserRandomEventUI>();
}
