#pragma once

// Lets templates name the player's tab and the career summary.
void RegisterProfileComponents();
