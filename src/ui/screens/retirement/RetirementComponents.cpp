/*
 * Puts the farewell panel and its typing dialog into the component registry with one call.
 */
#include "ui/screens/retirement/RetirementComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/retirement/RetireUI.h"
#include "ui/screens/retirement/TalkDialog.h"

void RegisterRetirementComponents() {
    engine::ComponentRegistry::Register<RetireUI, UI::Components::TalkDialog>();
}
