#pragma once

// Lets templates name the widgets that screens of several features share.
void RegisterCommonComponents();
