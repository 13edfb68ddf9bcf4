#pragma once

// Lets templates name the tutorial overlay.
void RegisterTutorialComponents();
