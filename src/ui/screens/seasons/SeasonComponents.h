#pragma once

// Lets templates name the screens that begin and end a season.
void RegisterSeasonComponents();
