#pragma once

// Lets templates name the settings and the language choice.
void RegisterSettingsComponents();
