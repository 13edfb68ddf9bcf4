/*
 * Registers the startup screens and prompts with the component registry in one call; a new one has
 * to join the list here.
 */
#include "ui/shell/startup/StartupComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/shell/startup/AppOpenAdUI.h"
#include "ui/shell/startup/LoadingUI.h"
#include "ui/shell/startup/RecruitUI.h"
#include "ui/shell/startup/SplashScreen.h"
#include "ui/shell/startup/UpdatePrompts.h"

void RegisterStartupComponents() {
    engine::ComponentRegistry::Register<AppOpenAdUI, AskUpdateUI, ForceUpdateUI, LoadingUI, RecruitUI, SplashScreen>();
}
