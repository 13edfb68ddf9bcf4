#pragma once

#include "app/services/GameServices.h"

// The whole application, from its first scene on; whoever makes it runs the frames. The data folder must be open, and
// the window or the driver exist, before it. Destroying it quits.
class DugoutApp {
public:
    DugoutApp();

private:
    GameServices _services;
};
