/*
 * Registers the season screens' lists, items and effects for templates. The row holders are not
 * listed, as the adapters already name them as their template arguments.
 */
#include "ui/widgets/seasons/SeasonWidgetComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/seasons/AbilityGrowthLists.h"
#include "ui/widgets/seasons/ClubSeasonEndItems.h"
#include "ui/widgets/seasons/SeasonCdListAdapter.h"
#include "ui/widgets/seasons/TargetClubFX.h"

void RegisterSeasonWidgetComponents() {
    engine::ComponentRegistry::Register<AbilityExpListAdapter, AbilityLevelListAdapter, ClubSeasonEndDataItem,
                                        SeasonCdListAdapter, SeasonEndRankItem, TargetClubFX>();
}
