#pragma once

// Lets templates name the standings, the leaders and the fixtures.
void RegisterLeagueComponents();
