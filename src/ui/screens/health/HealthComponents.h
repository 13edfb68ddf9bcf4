#pragma once

// Lets templates name the panels for stamina and injuries.
void RegisterHealthComponents();
