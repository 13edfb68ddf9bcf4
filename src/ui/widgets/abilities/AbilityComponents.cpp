/*
 * Registers the ability widgets with the component registry in one call; a new one has to join the
 * list here.
 */
#include "ui/widgets/abilities/AbilityComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/abilities/AbilityAnimation.h"
#include "ui/widgets/abilities/AbilityItem.h"
#include "ui/widgets/abilities/AbilityLearnItem.h"

void RegisterAbilityComponents() {
    engine::ComponentRegistry::Register<AbilityAnimation, AbilityItem, AbilityLearnItem>();
}
