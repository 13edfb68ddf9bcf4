/*
 * Registers the log console and the frame counter with the component registry in one call.
 */
#include "ui/widgets/debug/DebugComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/debug/DebugConsole.h"
#include "ui/widgets/debug/FrameCounter.h"

void RegisterDebugComponents() {
    engine::ComponentRegistry::Register<DebugConsole, FrameCounter>();
}
