#pragma once

#include <functional>

// Runs `work` in a copy of this process and waits for it. The game can start only once in a process, so each start but
// the last needs one of its own; call this before the game has started here. Returns whether the work came through;
// what it throws is printed.
bool RunInSubprocess(const std::function<void()>& work);
