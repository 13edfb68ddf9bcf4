#pragma once

// Lets templates name the panels that follow every game, and their widgets.
void RegisterMatchdayComponents();
