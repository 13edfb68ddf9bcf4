#pragma once

// Lets templates name the club's tab and its roster.
void RegisterClubComponents();
