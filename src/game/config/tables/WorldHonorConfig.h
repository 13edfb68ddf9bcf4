#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/XShake.h"

// One year's edition of a world award (cfg_worldHonor, binary).
struct WorldHonorConfig : BinaryConfig<WorldHonorConfig> {
    std::string YearTitle;
    int HonorId = 0;
    std::int64_t NoticeTime = 0;
    std::int64_t RewardTime = 0;
    std::string Candidates;  // player:weight|player:weight
    int Type = 0;            // 1 for players, 2 for coaches
    std::string Desc;        // not stored

    XShakeBucket<int>& GetRander() const;
    // Up to `count` different player ids.
    std::vector<int> GetCandidatesX(int count) const { return GetRander().GetN(count); }
    // 0 when there is no candidate.
    int GetCandidateOne() const { return GetRander().GetOne(); }

    static constexpr auto Fields = std::tuple{
        StoredAs<std::uint8_t>("id", &WorldHonorConfig::id),
        StoredAs<std::int16_t>("YearTitle", &WorldHonorConfig::YearTitle),
        StoredAs<std::int16_t>("HonorId", &WorldHonorConfig::HonorId),
        StoredAs<std::int64_t>("NoticeTime", &WorldHonorConfig::NoticeTime),
        StoredAs<std::int64_t>("RewardTime", &WorldHonorConfig::RewardTime),
        StoredAs<std::string>("Candidates", &WorldHonorConfig::Candidates),
        StoredAs<std::uint8_t>("Type", &WorldHonorConfig::Type),
    };

private:
    mutable std::optional<XShakeBucket<int>> _rander;
};

using WorldHonorConfigTable = IdentityConfigTable<WorldHonorConfig>;
