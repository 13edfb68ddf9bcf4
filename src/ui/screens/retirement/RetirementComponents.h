#pragma once

// Lets templates name the farewell scene.
void RegisterRetirementComponents();
