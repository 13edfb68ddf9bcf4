#pragma once

// Lets templates name the choices of player creation, the country list and the slot list.
void RegisterAccountWidgetComponents();
