/*
 * Keeps the finished tutorial steps in one map and stores them in one of two ways. In a player
 * career, marking a step asks RecordManager to save the whole record, and the steps travel in a
 * TutorialSaveData. Otherwise the manager hands itself to GameManager, and its own Save() copies
 * the map into _save and writes that.
 */
#include "game/save/TutorialManager.h"

#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/GameConst.h"
#include "game/save/ILoadExtension.h"
#include "game/save/PlayModel.h"
#include "game/save/RecordManager.h"

using TutorialEnums::TutorialId;

bool TutorialManager::IsTutored(TutorialId step) const {
    // The key alone counts as finished; the stored bool is not read.
    return _tutorial.contains(step);
}

void TutorialManager::Save(TutorialId step) {
    if (IsTutored(step)) return;
    _tutorial[step] = true;
    if (PlayModel::IsPlayer()) {
        RecordManager::Instance().SaveRecord();
    } else {
        SaveData();
    }
}

bool TutorialManager::Check(TutorialId step) const {
    if (!IsTutored(TutorialId::TutorialEnd)) return false;
    if (step == TutorialId::RoutineTrain) return User::Instance().TrainManager->RoutineTrainPoint > 0;
    return step == TutorialId::Train && IsTrainTutorialDue();
}

// For a first-year player who was left out, unless he trains in every way already.
bool TutorialManager::IsTrainTutorialDue() const {
    const User& user = User::Instance();
    if (IsTutored(TutorialId::Train) || !user.BattleManager->IsNotPlayingInLastMatch()) return false;
    if (user.GetAge() != GameConst::USER_BEGIN_AGE) return false;
    UserTrainManager& training = *user.TrainManager;
    // Any one gap is enough: with SkillPT 4 and PowerPT 0 the tutorial is due.
    return !training.GetTrainingSkill() || training.SkillPT == 0 || training.PowerPT == 0;
}

void TutorialManager::Clear() {
    _tutorial.clear();
}

TutorialSaveData TutorialManager::PackData() const {
    return {_tutorial};
}

void TutorialManager::LoadData(const std::optional<TutorialSaveData>& data) {
    // Without data the steps stay as they are, so emptying them is left to Clear.
    if (data) _tutorial = data->Tutorial;
}

engine::Ptr<const SaveBase> TutorialManager::GetSave() const {
    return _save ? &*_save : nullptr;
}

engine::Task<bool> TutorialManager::LoadData() {
    if (!_save) _save = CoachTutorialSaveData{};  // it names the file
    // When nothing is loaded, _save becomes empty and _tutorial keeps its steps; the next load or
    // Save() fills _save again.
    _save = co_await ILoadExtension::LoadData<CoachTutorialSaveData>(*this);
    if (_save) _tutorial = _save->Tutorials;
    co_return _save.has_value();
}

void TutorialManager::SaveData() {
    GameManager::Instance().AddAutoSaveObject(*this);
}

void TutorialManager::Save() {
    if (!_save) _save = CoachTutorialSaveData{};
    _save->Tutorials = _tutorial;
    ILoadExtension::SaveData(*this, *_save, true);
}
