#pragma once

#include <memory>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// The progress of one achievement.
struct AchievementSave {
    int id = 0;
    int progress = 0;
    bool reported = false;  // the platform knows this progress
    bool isNew = false;     // completed and not yet seen

    static constexpr auto Fields = std::tuple{
        Field{"id", &AchievementSave::id},
        Field{"progress", &AchievementSave::progress},
        Field{"reported", &AchievementSave::reported},
        Field{"isNew", &AchievementSave::isNew},
    };
};

// The achievement file, which all careers of an installation share.
struct AchievementSaveConfig {
    SaveMap<int, std::shared_ptr<AchievementSave>> achievementSave;
    SaveMap<int, SaveMap<int, int>> specialSave;  // achievement -> (country or position -> count)

    static constexpr auto Fields = std::tuple{
        Field{"achievementSave", &AchievementSaveConfig::achievementSave},
        Field{"specialSave", &AchievementSaveConfig::specialSave},
    };
};
