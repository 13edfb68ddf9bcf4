/*
 * Adds the three developer panel types to the engine's component registry in a single call.
 */
#include "ui/shell/developer/DeveloperComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/developer/DebugUI.h"
#include "ui/shell/developer/DevUI.h"
#include "ui/shell/developer/GMReviewUI.h"

void RegisterDeveloperComponents() {
    // A new developer panel has to join this list.
    engine::ComponentRegistry::Register<DebugUI, DevUI, GMReviewUI>();
}
