/*
 * A part's default folder is the current record id as text.
 */
#include "game/save/SaveBase.h"

#include "game/save/RecordManager.h"

std::string SaveBase::GetDir() const {
    return std::to_string(RecordManager::Instance().RecordId);
}
