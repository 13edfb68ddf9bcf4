#pragma once

// Lets templates name the components that follow the language.
void RegisterLocalizationComponents();
