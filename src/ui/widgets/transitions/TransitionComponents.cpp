/*
 * Hands the four concrete transitions to the component registry in one call; the fading base they
 * partly share is not registered itself.
 */
#include "ui/widgets/transitions/TransitionComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/widgets/transitions/FadeOutTransition.h"
#include "ui/widgets/transitions/PopWindowFX.h"
#include "ui/widgets/transitions/ScaleAndFadeTransition.h"
#include "ui/widgets/transitions/WindowFX.h"

void RegisterTransitionComponents() {
    engine::ComponentRegistry::Register<FadeOutTransition, PopWindowFX, ScaleAndFadeTransition, WindowFX>();
}
