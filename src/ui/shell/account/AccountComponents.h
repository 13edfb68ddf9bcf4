#pragma once

// Lets templates name player creation and the slot chooser.
void RegisterAccountComponents();
