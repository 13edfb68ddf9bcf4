/*
 * Tracks the experience of one ability and derives its level from the level table. TotalExp is the
 * source, and CheckLevel works out Level and CurExp from it. Code that writes TotalExp directly
 * must call CheckLevel afterwards, as AddExp does.
 */
#include "game/career/player/UserAbility.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "game/career/player/AbilityMin.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/AbilityLevelConfig.h"

using namespace engine;

namespace {

// The end is exclusive: a totalExp of 100 with an upExp of 50 covers 100 to 149. The sum is made
// in 64 bits so that it cannot overflow an int.
std::int64_t BandEnd(const AbilityLevelConfig& row) {
    return std::int64_t{row.totalExp} + row.upExp;
}

}  // namespace

UserAbility::UserAbility(int id, int exp) : Id(id), TotalExp(exp) {
    CheckLevel();
}

void UserAbility::AddExp(int addon) {
    // Adds in 64 bits and then limits the result to what an int holds.
    TotalExp = Saturate(std::int64_t{TotalExp} + addon);
    CheckLevel();
}

void UserAbility::CheckLevel() {
    if (Level < GameConst::ABILITY_MAX_LEVEL) {
        const auto& rows = AllConfigs<AbilityLevelConfig>();
        const auto band = std::ranges::find_if(
            rows, [this](const auto& row) { return row.totalExp <= TotalExp && TotalExp < BandEnd(row); });
        if (band != rows.end()) {
            Level = band->level;
            CurExp = TotalExp - band->totalExp;
        } else if (!rows.empty() && TotalExp >= BandEnd(rows.back())) {
            // Experience beyond the last band means the cap, which relies on the highest level
            // being the table's last row.
            Level = GameConst::ABILITY_MAX_LEVEL;
        }
    }
    if (Level >= GameConst::ABILITY_MAX_LEVEL) CurExp = 0;
}

int UserAbility::GetUpExp() const {
    return AbilityLevelConfig::UpExpOf(Level);
}

// Counts what is left of the current level plus the whole levels up to the target. At level 5 with
// 30 of 100 gathered and 120 needed for level 6, reaching level 7 takes 70 + 120 = 190. A target
// at or below the current level gives 0.
int UserAbility::GetUpToLevelExpTotal(int targetLevel) const {
    std::int64_t total = 0;
    for (int level = Level; level < targetLevel; ++level) {
        if (const auto row = FindConfig<AbilityLevelConfig>(level)) total += row->upExp - (level == Level ? CurExp : 0);
    }
    return Saturate(total);
}

float UserAbility::GetAttribute(int type, bool inBattle) const {
    const auto row = FindConfig<AbilityConfig>(Id);
    if (!row) return 0;
    // A match narrows the gap between a beginner and a master.
    const auto level = static_cast<float>(Level);
    // Levels 21 and 105 count as about 50 and 90 in a match, so a gap of 84 shrinks to 40.
    return row->GetAttribute(type, inBattle ? level / 2.1f + 40 : level);
}

std::string UserAbility::GetName() const {
    return AbilityMin{Id, Level}.GetName();
}

std::string UserAbility::ToString() const {
    return fmt::format("id: {}totalExp: {}level: {}curExp: {}", Id, TotalExp, Level, CurExp);
}
