/*
 * Hands the three widget types of the honor wall to the component registry at once.
 */
#include "ui/widgets/honors/HonorComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/honors/HonorAnimation.h"
#include "ui/widgets/honors/HonorItem.h"

void RegisterHonorComponents() {
    engine::ComponentRegistry::Register<HonorAnimation, HonorItem, HonorRowItem>();
}
