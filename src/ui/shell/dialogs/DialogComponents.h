#pragma once

// Lets templates name the shared dialogs.
void RegisterDialogComponents();
