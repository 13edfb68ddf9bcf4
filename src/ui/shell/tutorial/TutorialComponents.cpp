/*
 * Registers the tutorial overlay's type with the component registry.
 */
#include "ui/shell/tutorial/TutorialComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/tutorial/TutorialUI.h"

void RegisterTutorialComponents() {
    engine::ComponentRegistry::Register<TutorialUI>();
}
