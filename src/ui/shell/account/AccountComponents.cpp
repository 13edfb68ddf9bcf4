/*
 * Adds the account classes to the component registry, so that templates can refer to them.
 */
#include "ui/shell/account/AccountComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/account/CreateUI.h"
#include "ui/shell/account/SaveUI.h"
#include "ui/shell/account/SelectCountryUI.h"

void RegisterAccountComponents() {
    engine::ComponentRegistry::Register<CreateUI, SaveUI, SelectCountryUI>();
}
