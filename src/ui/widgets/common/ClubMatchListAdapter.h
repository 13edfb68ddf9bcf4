#pragma once

#include "engine/ui/Widgets.h"

// Marks the club's list of matches, which its screen fills by itself.
class ClubMatchListAdapter : public engine::Widget {};
