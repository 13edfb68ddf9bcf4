/*
 * Derives the room from the unlock count: 2 unlocked slots make 3 + 2 = 5 open, and a fifth career
 * leaves none free.
 */
#include "game/save/SaveSlots.h"

#include <iterator>

#include "game/save/RecordManager.h"
#include "game/save/SaveConst.h"

int SaveSlots::OpenCount() {
    return SaveConst::InitialSaveCount + RecordManager::Instance().GetUnlockedCount();
}

bool SaveSlots::HasFree() {
    return std::ssize(RecordManager::Instance().GetRecords()) < OpenCount();
}
