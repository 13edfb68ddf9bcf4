/*
 * Names the file of a coach career's tutorial steps and hands the record to RecordLogic.
 */
#include "game/save/records/TutorialSaveData.h"

#include "game/save/RecordLogic.h"
#include "game/save/SaveFileName.h"

std::string CoachTutorialSaveData::GetFileName() const {
    return SaveFileName::Tutorial;
}

void CoachTutorialSaveData::Save() const {
    RecordLogic::SaveData(GetDir(), GetFileName(), *this);
}
