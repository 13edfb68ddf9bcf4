#include "ui/shell/settings/SettingsComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/settings/LanguageUI.h"
#include "ui/shell/settings/UserSetCnUI.h"
#include "ui/shell/settings/UserSetUI.h"

void RegisterSettingsComponents() {
    engine::ComponentRegistry::Register<LanguageUI, UserSetCnUI, UserSetUI>();
}
