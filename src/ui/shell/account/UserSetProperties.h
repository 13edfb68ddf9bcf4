#pragma once

#include "engine/ScreenProperties.h"

// Opens the settings, from inside a career or from the start screen.
struct UserSetProperties : engine::ScreenProperties {
    bool inGame;

    explicit UserSetProperties(bool inGame = false) : inGame(inGame) {}
};
