#pragma once

#include "engine/OrderedMap.h"

struct HonorConfig;
struct StatisticsSaveData;

// What a reborn player inherits from his last career.
class InheritLogic {
public:
    static int GetGainCount(const HonorConfig& honor, const StatisticsSaveData& statistics);
    // Levels by ability id: a tenth of the old ones, and one percent more for each earlier rebirth.
    static engine::OrderedMap<int, int> PlayerRebornAbility(const engine::OrderedMap<int, int>& abilities, int reborn);
};
