#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"

struct BattleStruct;
struct RoundBattleRuleConfig;
struct RoundConfig;

// The rounds of every league season, generated from the opening days in the round table.
class RoundHelp {
public:
    using Rounds = std::vector<std::shared_ptr<const RoundConfig>>;

    static inline std::unordered_map<int, Rounds> RoundMap;

    static void InitRoundMap();
    static void ClearRoundMap() { RoundMap.clear(); }

    static int GetRoundMapKey(int lid, int season) { return lid * 100 + season; }
    // Unique within one season only: past round 99 an id runs into those of the next season.
    static int GetUniqRoundId(int lid, int seasonId, int round) { return lid * 1000 + seasonId * 100 + round; }

    static const Rounds& GetRoundConfigs(int lid, int season);
    static std::vector<BattleStruct> GetNormalRoundBattles(engine::Ptr<const RoundConfig> round);
    static engine::Ptr<const RoundBattleRuleConfig> GetRuleConfig(int roundBattleRule, int round);
};
