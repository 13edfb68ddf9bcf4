#pragma once

// Lets templates name the classes of this folder.
void RegisterDebugComponents();
