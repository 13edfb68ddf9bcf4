#pragma once

// Lets templates name the lists, items and effects of the season's screens.
void RegisterSeasonWidgetComponents();
