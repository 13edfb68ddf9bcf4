#pragma once

// Lets templates name the screens of the playoffs.
void RegisterPlayoffComponents();
