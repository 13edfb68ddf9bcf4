/*
 * Registers the shared widgets in one call, to which another must be added before templates can
 * name it.
 */
#include "ui/widgets/common/CommonComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/common/ClubMatchListAdapter.h"
#include "ui/widgets/common/PropertyGraph.h"
#include "ui/widgets/common/VideoBtn.h"

void RegisterCommonComponents() {
    engine::ComponentRegistry::Register<ClubMatchListAdapter, PropertyGraph, VideoBtn>();
}
