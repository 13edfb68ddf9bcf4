#pragma once

// Lets templates name the hub, its tab bar and its small panels.
void RegisterHubComponents();
