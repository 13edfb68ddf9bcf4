#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"
#include "game/config/PackedCell.h"

// The band of fans of one level of fame (cfg_userPrestige).
struct UserPrestigeConfig : BaseConfig {
    LocalizedText name;
    int totalFans = 0;            // where the level begins
    int upFans = 0;               // from there to the next
    std::string weekAddFansRand;  // low|high
    int coachCharm = 0;

    // A new draw at every call.
    int GetWeekAddFansRand() const { return PackedCell::Draw(weekAddFansRand); }

    static constexpr auto Fields = std::tuple{
        Field{"id", &UserPrestigeConfig::id},
        Field{"name", &UserPrestigeConfig::name},
        Field{"totalFans", &UserPrestigeConfig::totalFans},
        Field{"upFans", &UserPrestigeConfig::upFans},
        Field{"weekAddFansRand", &UserPrestigeConfig::weekAddFansRand},
        Field{"coachCharm", &UserPrestigeConfig::coachCharm},
    };
};

using UserPrestigeConfgTable = IdentityConfigTable<UserPrestigeConfig>;
