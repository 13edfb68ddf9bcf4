/*
 * Holds the training state together over time: it passes each advance of the calendar on to
 * routines, courses and trainers, and converts the state to and from its save record. OnTimeChange
 * first settles the training week, then runs the parts, and checks the red point last, when their
 * results are in. Loading builds the default courses before laying the saved values over them.
 */
#include "game/career/training/UserTrainManager.h"

#include <utility>

#include "framework/client/EventManager.h"
#include "game/career/SavedFields.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/RoutineTrainConfig.h"
#include "game/save/records/TrainSaveData.h"

namespace {

// One list of field pairs serves both loading and saving; the functor decides which way each pair
// is copied. A field left out here is neither saved nor restored.
template <class Manager, class Record, class Copy>
void PairSavedFields(Manager& manager, Record& record, Copy copy) {
    copy(manager.RoutineTrainPoint, record.RoutineTrainPoint);
    copy(manager.SkillPT, record.SkillPT);
    copy(manager.SkillPTSettleTime, record.SkillPTSettleTime);
    copy(manager.PowerPT, record.PowerPT);
    copy(manager.PowerPTSettleTime, record.PowerPTSettleTime);
    copy(manager.RedPointNotice, record.RedPointNotice);
    copy(manager.LosAngelesTrain, record.LosAngelesTrain);
    copy(manager.PassDays, record.PassDays);
}

}  // namespace

UserTrainManager::UserTrainManager() {
    for (const auto& row : AllConfigs<RoutineTrainConfig>()) _routines.try_emplace(row.id, row.id);
}

void UserTrainManager::OnTimeChange(int days) {
    PassDays += days;
    nextType = NextType::NONE;
    // One subtraction is enough for advances of up to a week: 6 days passed plus 7 makes 13, which
    // leaves 6 for the next week.
    if (PassDays >= DaysPerWeek) {
        PassDays -= DaysPerWeek;
        nextType = NextType::WEEK;
    }
    GiveRoutineTrainExp(days);
    CheckSkillComplete(days);
    CheckPTBuff();
    CheckRedPoint();
}

void UserTrainManager::CheckRedPoint() {
    if (RoutineTrainPoint > 0 || CanStartSomeSkill() || CanHireSomeTrainer()) ChangeRedPointNotice(true);
}

void UserTrainManager::ChangeRedPointNotice(bool flag) {
    // The event goes out only when the value really changes.
    if (std::exchange(RedPointNotice, flag) != flag) Narvo::EventManager::Instance().Dispatch("MainUIRedPoint");
}

void UserTrainManager::LoadData(const std::optional<TrainSaveData>& data) {
    InitSkill();
    if (!data) return;
    PairSavedFields(*this, *data, CopyFromRecord{});
    for (const auto& [id, saved] : data->Skills) {
        // A saved course that InitSkill did not create is ignored.
        if (const auto skill = GetSkill(id)) *skill = saved;
    }
    for (const auto& [id, saved] : data->Routines) {
        if (const auto routine = GetRoutineTrain(id)) routine->LoadData(saved);
    }
}

TrainSaveData UserTrainManager::PackData() const {
    TrainSaveData data;
    PairSavedFields(*this, data, CopyIntoRecord{});
    for (const auto& [id, routine] : _routines) data.Routines[id] = routine.PackData();
    for (const auto& [id, skill] : _skills) {
        // Untrained courses are left out, because InitSkill recreates them on load.
        if (skill->State != UserSkillState::UNTRAINED) data.Skills[id] = *skill;
    }
    return data;
}

void UserTrainManager::Dispose() {
    _skills.clear();
    _routines.clear();
    LosAngelesTrain.reset();
    PassDays = 0;
}
