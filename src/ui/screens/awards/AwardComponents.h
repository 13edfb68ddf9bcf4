#pragma once

// Lets templates name the screens that hand out honors and diamonds.
void RegisterAwardComponents();
