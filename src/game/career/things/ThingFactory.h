#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/career/things/ThingBase.h"

using ThingList = std::vector<std::shared_ptr<ThingBase>>;

// Makes things from their type codes.
class ThingFactory {
public:
    // Empty for a code that has no kind.
    static std::shared_ptr<ThingBase> Create(int type, int num);
    // Reads a list such as "1:500|6:20", and skips the codes that have no kind. Throws when it is malformed.
    static ThingList GetThingList(std::string_view str);
};
