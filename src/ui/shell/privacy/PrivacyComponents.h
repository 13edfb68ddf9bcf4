#pragma once

// Lets templates name the privacy windows and the compliance panels.
void RegisterPrivacyComponents();
