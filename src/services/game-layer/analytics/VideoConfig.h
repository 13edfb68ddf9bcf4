#pragma once

#include <array>
#include <cstddef>
#include <string>

// The places where the game offers a rewarded video.
struct VideoConfig {
    enum class VideoId {
        SaveExpand,
        Treatment,
        PowerRecovery,
        SkillTrain,
        SeasonCd,
        DoubleSkillExp,
        LosAngelesTrain,
        CoachCollectiveTalk,
        CoachLockerRoomRiot,
        VersusRefreshScout,
        VersusSponsor,
        VersusPowerRecovery,
    };

    // The placement's name, which ad reports carry as "from". A value without a name gives its number.
    static std::string Name(VideoId id) {
        static constexpr std::array Names{
            "SaveExpand",     "Treatment",           "PowerRecovery",       "SkillTrain",          "SeasonCd",
            "DoubleSkillExp", "LosAngelesTrain",     "CoachCollectiveTalk", "CoachLockerRoomRiot", "VersusRefreshScout",
            "VersusSponsor",  "VersusPowerRecovery",
        };
        const auto index = static_cast<std::size_t>(id);
        return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(id));
    }
};
