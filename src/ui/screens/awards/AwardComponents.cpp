/*
 * Registers the diamond, honor and world honor panels with the engine's component registry in a
 * single call.
 */
#include "ui/screens/awards/AwardComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/awards/DiamondGetUI.h"
#include "ui/screens/awards/HonorGetUI.h"
#include "ui/screens/awards/WorldHonorPanels.h"

void RegisterAwardComponents() {
    engine::ComponentRegistry::Register<DiamondGetUI, HonorGetUI, WorldHonorNoticeUI, WorldHonorRewardUI>();
}
