/*
 * Works out the rank a club is asked to reach and the text that states it.
 */
#include "game/config/tables/ClubTargetConfig.h"

#include "engine/Strings.h"
#include "game/config/LeagueConstants.h"

int ClubTargetConfig::GetTargetRank(int lastSeasonRank) const {
    // A relative target with Param -2 asks a club that came 10th for rank 8.
    return TargetType == ClubTargetTargetType::APPOINT_TARGET_RANK ? TargetMinRank : lastSeasonRank + Param;
}

std::string ClubTargetConfig::GetTargetContent(int lastSeasonRank) const {
    // A fixed target's text is returned as it stands, so it has to spell out its own rank.
    if (TargetType == ClubTargetTargetType::APPOINT_TARGET_RANK) return TargetContent();
    return engine::Strings::ReplaceAll(TargetContent(), "{rank}", std::to_string(GetTargetRank(lastSeasonRank)));
}
