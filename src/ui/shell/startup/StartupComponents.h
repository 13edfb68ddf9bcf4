#pragma once

// The splash, the cover, the start screen and its prompts.
void RegisterStartupComponents();
