/*
 * Registers the hub's component types in one call. PersonalMessageListAdapter has no include under
 * its own name and arrives through one of those above.
 */
#include "ui/shell/hub/HubComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/hub/AdvanceLock.h"
#include "ui/shell/hub/HonorUI.h"
#include "ui/shell/hub/LosAngeles4amUI.h"
#include "ui/shell/hub/MainUI.h"
#include "ui/shell/hub/NavigationUI.h"

void RegisterHubComponents() {
    engine::ComponentRegistry::Register<AdvanceLock, HonorUI, LosAngeles4amUI, MainUI, NavigationUI,
                                        PersonalMessageListAdapter>();
}
