#pragma once

#include <vector>

#include "engine/Handle.h"

struct HonorConfig;

// The honor wall. It stores nothing: which honors the player holds follows from the career's statistics.
class UserHonorManager {
public:
    bool RedPointNotice = false;

    // The honors that have a place on the wall, in table order.
    std::vector<engine::Ptr<const HonorConfig>> GetAllHonor() const;
    // How often the player has met the honor's condition.
    int GetGainCount(const HonorConfig& honor) const;
    bool CheckGain(const HonorConfig& honor) const;
    // How many honors the player holds.
    int GetGainCount() const;

    // Announces an honor after the match day; 0 announces nothing.
    void AddHonor(int type);
    void ChangeRedPointNotice(bool flag);
    void DevAddHonor(const HonorConfig& honor);
    void Dispose() {}
};
