/*
 * Registers the concrete widgets of the account screens in one call; ChoiceToggle is abstract and
 * so is not among them, but a new choice derived from it has to be added.
 */
#include "ui/widgets/account/AccountWidgetComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/account/ChoiceToggles.h"
#include "ui/widgets/account/NationalToggleGroup.h"
#include "ui/widgets/account/SaveListAdapter.h"
#include "ui/widgets/account/SelectCountryListAdapter.h"

void RegisterAccountWidgetComponents() {
    engine::ComponentRegistry::Register<LanguageToggle, NationalCreateToggle, NationalToggleGroup, PortraitToggle,
                                        RoleCreateToggle, SaveListAdapter, SelectCountryListAdapter>();
}
