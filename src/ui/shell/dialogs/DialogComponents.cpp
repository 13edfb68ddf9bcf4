/*
 * Registers the shared dialog classes in one call, so a new dialog needs both its include and a
 * place in this list before a template can name it.
 */
#include "ui/shell/dialogs/DialogComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NetworkDelayUI.h"
#include "ui/shell/dialogs/ScreenCurtainUI.h"
#include "ui/shell/dialogs/SecondaryConfirmationUI.h"
#include "ui/shell/dialogs/TipsUI.h"
#include "ui/shell/dialogs/WarningUI.h"

void RegisterDialogComponents() {
    engine::ComponentRegistry::Register<HelpTipsUI, NetworkDelayUI, ScreenCurtainUI, SecondaryConfirmationUI, TipsUI,
                                        WarningUI>();
}
