#pragma once

#include <memory>

#include "engine/Handle.h"
#include "game/save/records/AchievementSave.h"

struct AchievementConfig;

// One achievement: its row, and its progress in the achievement file.
class AchievementData : public std::enable_shared_from_this<AchievementData> {
public:
    explicit AchievementData(int achievementId);

    int Id = 0;
    engine::Ptr<const AchievementConfig> Cfg;
    // Null until the achievement has progress.
    std::shared_ptr<AchievementSave> Save;

    void LoadData(std::shared_ptr<AchievementSave> save);
    int GetProgress() const;
    bool IsNew() const;
    void RemoveNew();
    bool IsComplete() const;
    int GetAchievePoint() const;

    // Raises the progress to this value; a lower one is ignored.
    void SetProgress(int progress);
    void AddProgress(int count);

    // Tells the platform the progress, unless it knows already.
    void Report();
    void SetReported();

private:
    void Store(int progress);
};
