/*
 * Keeps every achievement of the table in memory, together with the points and per-type counts of
 * the completed ones. LoadData joins the table rows to their saved progress; from then on Check
 * finds an achievement by id and passes it to the rule its row names. Tallies per country or
 * position are not held here but in the special achievement save. Init has to run before the
 * registry is loaded afresh, because LoadData leaves ids it already knows untouched.
 */
#include "game/career/achievements/AchievementManager.h"

#include <algorithm>

#include "game/config/ConfigManger.h"
#include "game/config/tables/AchievementConfig.h"
#include "game/save/RecordManager.h"

using AchievementConst::AchievementId;

void AchievementManager::Init() {
    Clear();
    for (const auto& [type, caption] : AchievementConst::AchievementTypeName) {
        AchieveCountDicByType[static_cast<int>(type)] = 0;
    }
}

void AchievementManager::LoadData() {
    const auto& saves = RecordManager::Instance().GetAchievementSave();
    for (const auto& row : AllConfigs<AchievementConfig>()) {
        // Skipping known ids keeps a second call from adding the same points and counts twice.
        if (AchievementDic.contains(row.id)) continue;
        const auto data = std::make_shared<AchievementData>(row.id);
        // Saved progress has to be in place before IsComplete is asked, or finished achievements
        // would be left out of the totals.
        if (const auto* save = saves.Find(row.id)) data->LoadData(*save);
        if (data->IsComplete()) {
            AddPoint(row.point);
            ++AchieveCountDicByType[row.type];
        }
        AchievementDic.Add(row.id, data);
        AchievementListByModel[row.model][row.type].push_back(data);
    }
}

void AchievementManager::Clear() {
    Point = 0;
    AchievementDic.clear();
    AchievementListByModel.clear();
    AchieveCountDicByType.clear();
    PopList.clear();
    isPoping = false;
}

// An id that is not in the registry, as before LoadData, is ignored.
void AchievementManager::Check(AchievementId achievementId, const AchievementArgument& argument) {
    const auto* found = AchievementDic.Find(static_cast<int>(achievementId));
    if (!found) return;
    AchievementData& data = **found;
    if (!data.IsComplete()) AchievementLogic::Run(data.Cfg->script, data, argument);
}

int AchievementManager::GetCountByType(int model, int type) const {
    const auto* types = AchievementListByModel.Find(model);
    const auto* list = types ? types->Find(type) : nullptr;
    return list ? static_cast<int>(list->size()) : 0;
}

bool AchievementManager::HasNew() const {
    return std::any_of(AchievementDic.begin(), AchievementDic.end(),
                       [](const auto& entry) { return entry.second->IsNew(); });
}

void AchievementManager::RemoveAllNew() {
    for (const auto& [id, data] : AchievementDic) data->RemoveNew();
    RecordManager::Instance().SaveAchievement();
}

void AchievementManager::ReportAll() {
    for (const auto& [id, data] : AchievementDic) data->Report();
}

void AchievementManager::AddPlayerByCountry(int countryId) {
    CountSpecial(AchievementId::CharWithDifferentNation, countryId);
}

// Lowers an existing tally only and runs no rule, so the achievement's progress does not move
// here.
void AchievementManager::DeletePlayerByCountry(int countryId) {
    auto& records = RecordManager::Instance();
    auto* counts = records.GetSpecialAchievementSave().Find(static_cast<int>(AchievementId::CharWithDifferentNation));
    int* count = counts ? counts->Find(countryId) : nullptr;
    if (!count) return;
    --*count;
    records.SaveAchievement();
}

void AchievementManager::AddMVPByPlayerPosition(int position) {
    CountSpecial(AchievementId::Player3MVPPerPosition, position);
}

// The tally is raised before the rule runs, and Check gets no argument, so a rule that needs the
// number must read it from the save.
void AchievementManager::CountSpecial(AchievementId achievementId, int key) {
    auto& records = RecordManager::Instance();
    ++records.GetSpecialAchievementSave()[static_cast<int>(achievementId)][key];
    records.SaveAchievement();
    Check(achievementId);
}

void AchievementManager::AddPoint(int point) {
    Point += point;
}

void AchievementManager::ResetPoping() {
    isPoping = false;
}
