/*
 * Registers the engine's own component types in one call; a further type needs its include and a
 * place in the list.
 */
#include "engine/ui/EngineComponents.h"

#include "engine/ui/animation/Animator.h"
#include "engine/ui/animation/ParticleBurst.h"
#include "engine/ui/list/ObjectPool.h"
#include "engine/ui/panels/Screen.h"
#include "engine/ui/templates/ComponentRegistry.h"

void engine::RegisterEngineComponents() {
    ComponentRegistry::Register<Animator, ObjectPool, ParticleBurst, Screen>();
}
