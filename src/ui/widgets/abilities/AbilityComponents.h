#pragma once

// Lets templates name the rows and bars of abilities.
void RegisterAbilityComponents();
