/*
 * Registers the ranking's row with the component registry, for templates to use.
 */
#include "ui/widgets/ranking/RankingComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/ranking/RankingListItem.h"

void RegisterRankingComponents() {
    engine::ComponentRegistry::Register<RankingListItem>();
}
