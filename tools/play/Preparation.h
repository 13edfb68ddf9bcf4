#pragma once

#include <string>

// Has the sensible player bring the latest career of the open data folder, or a new one, to a chosen point, without
// screens. `goals` are separated by commas and reached in their order, as in "league 2001, seasons 1, hp 10";
// tests/play/README.md lists them. Call it before the game starts in this process. Throws when a goal is not reached.
// The work is done by the program dugout-prepare, which says on standard error what went wrong.
void PrepareCareer(const std::string& goals);

// The same in this process, on its open data folder: the work of dugout-prepare.
void ReachGoals(const std::string& goals);
