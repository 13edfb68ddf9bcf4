#pragma once

// Lets templates name the shared effects.
void RegisterEffectComponents();
