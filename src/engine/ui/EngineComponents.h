#pragma once

namespace engine {

// Lets templates name the animator, the particles, the pool and a screen without behaviour.
void RegisterEngineComponents();

}  // namespace engine
