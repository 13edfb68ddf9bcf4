#pragma once

// Lets templates name the panel transitions.
void RegisterTransitionComponents();
