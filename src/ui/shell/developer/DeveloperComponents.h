#pragma once

// Lets templates name the hidden panels for developers.
void RegisterDeveloperComponents();
