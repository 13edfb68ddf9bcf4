#pragma once

#include <string>

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

// Shows the badge with that sprite name, as a club or its row gives it.
void SetClubIcon(engine::Image& image, const std::string& icon);

// Shows a club's badge and name. A place in the playoffs that nobody has taken gets the blank badge.
void ShowClub(int clubId, engine::Image& icon, engine::Text& name);
