#pragma once

#include <memory>

class LocalServices;

// Everything beneath the screens, for as long as the game runs, with or without a window. Open the data folder first.
class GameServices {
public:
    // Does what must precede the first scene: the log, the settings, the local services and the links between layers.
    GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    // Quits: writes what waits to be saved and takes the scene down, before the local services stop.
    ~GameServices();

    // Creates the framework's and the platform's service objects, which outlast a change of scene.
    static void Install();

private:
    std::unique_ptr<LocalServices> _localServices;
};
