/*
 * Registers the toggle and its group with the component registry in one call.
 */
#include "ui/widgets/toggles/ToggleComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/toggles/NarvoToggle.h"

void RegisterToggleComponents() {
    engine::ComponentRegistry::Register<Narvo::NarvoToggle, Narvo::NarvoToggleGroup>();
}
