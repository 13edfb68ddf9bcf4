/*
 * Puts the career summary's list and panel and the player's tab into the component registry with
 * one call.
 */
#include "ui/screens/profile/ProfileComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/profile/PersonalSummaryListAdapter.h"
#include "ui/screens/profile/PersonalSummaryUI.h"
#include "ui/screens/profile/UserUI.h"

void RegisterProfileComponents() {
    engine::ComponentRegistry::Register<PersonalSummaryListAdapter, PersonalSummaryUI, UserUI>();
}
