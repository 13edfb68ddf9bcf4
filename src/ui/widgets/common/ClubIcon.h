#pragma once

#include <string>

#include "engine/ui/widgets/Image.h"
#include "game/config/ResPath.h"

// Shows the badge with that sprite name, as a club or its row gives it.
inline void SetClubIcon(engine::Image& image, const std::string& icon) {
    image.SetSprite(ResPath::CLUB_ICON + icon);
}
