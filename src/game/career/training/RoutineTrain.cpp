/*
 * Changes the player's share of a drill's level within its limits, and packs or restores both
 * shares for the save.
 */
#include "game/career/training/RoutineTrain.h"

#include "game/config/GameConst.h"
#include "game/save/records/TrainSaveData.h"

bool RoutineTrain::AddUserLevel() {
    // The cap applies to the sum, so the more the club prescribes, the fewer points the player can
    // add.
    if (GetLevel() >= GameConst::ROUTINE_TRAIN_LEVEL_MAX) return false;
    ++_userAddLevel;
    return true;
}

bool RoutineTrain::DelUserLevel() {
    if (_userAddLevel <= 0) return false;
    --_userAddLevel;
    return true;
}

void RoutineTrain::ClearLevels() {
    _userAddLevel = 0;
    _clubAddLevel = 0;
}

RoutineTrainSaveData RoutineTrain::PackData() const {
    return {.Id = Id, .UserAddLevel = _userAddLevel, .ClubAddLevel = _clubAddLevel};
}

void RoutineTrain::LoadData(const RoutineTrainSaveData& data) {
    _userAddLevel = data.UserAddLevel;
    _clubAddLevel = data.ClubAddLevel;
}
