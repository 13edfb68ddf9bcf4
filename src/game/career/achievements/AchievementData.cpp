/*
 * Moves the progress of one achievement and passes it on to the save file and the platform.
 * SetProgress and AddProgress meet in Store, which creates the save entry when needed, writes the
 * value and calls Report. The platform's answer comes back through a callback to SetReported,
 * which writes the file again. Crossing the target also adds points and updates the leaderboard.
 */
#include "game/career/achievements/AchievementData.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "game/career/GameManager.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/AchievementConfig.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/achievements/AchievementServiceManager.h"

AchievementData::AchievementData(int achievementId)
    : Id(achievementId), Cfg(FindConfig<AchievementConfig>(achievementId)) {}

void AchievementData::LoadData(std::shared_ptr<AchievementSave> save) {
    Save = std::move(save);
}

int AchievementData::GetProgress() const {
    return Save ? Save->progress : 0;
}

bool AchievementData::IsNew() const {
    return Save && Save->isNew;
}

void AchievementData::RemoveNew() {
    if (Save) Save->isNew = false;
}

bool AchievementData::IsComplete() const {
    return Save && Save->progress >= Cfg->target;
}

int AchievementData::GetAchievePoint() const {
    return IsComplete() ? Cfg->point : 0;
}

void AchievementData::SetProgress(int progress) {
    // Without this, a measure of 0 would create a save entry for an achievement that has not
    // begun.
    if (progress == 0) return;
    if (!Save || Save->progress < progress) {
        Store(progress);
    } else {
        // No gain, but an earlier report that was not accepted gets another try.
        Report();
    }
}

void AchievementData::AddProgress(int count) {
    Store(engine::Saturate(std::int64_t{GetProgress()} + count));
}

void AchievementData::Store(int progress) {
    auto& records = RecordManager::Instance();
    // Read before the write, so that completion counts once: with a target of 10, going from 9 to
    // 12 completes it and going from 12 to 13 does not.
    const bool wasComplete = IsComplete();
    if (!Save) {
        Save = std::make_shared<AchievementSave>(AchievementSave{.id = Id});
        records.AddAchievementSave(Save);
    }
    Save->progress = progress;
    // The platform knows the old value at best, and Report would skip an entry still marked as
    // reported.
    Save->reported = false;
    const bool completed = IsComplete() && !wasComplete;
    if (completed) Save->isNew = true;
    Report();
    // A report that is accepted at once has written the file already.
    if (!Save->reported) records.SaveAchievement();
    if (!completed) return;

    auto& manager = AchievementManager::Instance();
    manager.AddPoint(Cfg->point);
    ++manager.AchieveCountDicByType[Cfg->type];
    GameManager::Instance().AccountLeaderBoardReport();
}

void AchievementData::Report() {
    if (!Save || Save->reported) return;
    // 3 of 4 is reported as 75, and 12 of 10 as 100.
    const float percent = std::min(static_cast<float>(Save->progress) * 100 / static_cast<float>(Cfg->target), 100.0f);
    // By the time of the answer the registry may have been rebuilt, or the progress may have grown.
    const auto onAnswer = [weak = weak_from_this(), progress = Save->progress](bool accepted) {
        const auto self = weak.lock();
        // If 5 was sent and the progress is 6 by now, the entry stays unreported, so the newer
        // value can still be sent.
        if (accepted && self && self->GetProgress() == progress) self->SetReported();
    };
    Narvo::SDK::AchievementServiceManager::Instance().ReportAchievementProgress(Cfg->googleplay, percent, onAnswer);
}

void AchievementData::SetReported() {
    if (!Save) return;
    Save->reported = true;
    RecordManager::Instance().SaveAchievement();
}
