#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/config/ConfigTable.h"

// A fixture between two slots of a season's draw.
struct BattleStruct {
    int battleID = 0;
    int home = 0;
    int away = 0;

    BattleStruct() = default;
    BattleStruct(int roundId, int index, int home, int away)
        : battleID(roundId * 100 + index), home(home), away(away) {}
};

// Who plays whom in one round (cfg_roundBattleRule).
struct RoundBattleRuleConfig : BaseConfig {
    int roundBattleRule = 0;
    int round = 0;
    std::string battles;  // home:away|home:away

    // The fixtures are numbered from roundId * 100 + 1.
    std::vector<BattleStruct> GetBattles(int roundId) const;
    std::vector<BattleStruct> GetCLGroupBattles(int seasonId, int groupId, int roundId) const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &RoundBattleRuleConfig::id},
        Field{"roundBattleRule", &RoundBattleRuleConfig::roundBattleRule},
        Field{"round", &RoundBattleRuleConfig::round},
        Field{"battles", &RoundBattleRuleConfig::battles},
    };

private:
    // The home and away slots of `battles`, read once: every new season draws its fixtures from them.
    mutable std::optional<std::vector<std::pair<int, int>>> _pairs;
};

using RoundBattleRuleConfigTable = IdentityConfigTable<RoundBattleRuleConfig>;
