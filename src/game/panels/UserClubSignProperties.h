#pragma once

#include "engine/ScreenProperties.h"

// The club that the player has just signed for.
struct UserClubSignProperties : engine::ScreenProperties {
    explicit UserClubSignProperties(int clubId) : clubId(clubId) {}

    int clubId;
};
