/*
 * Finds a save part's folder and file name in the part itself, then reads it through RecordManager
 * or writes it through RecordLogic.
 */
#pragma once

#include <optional>

#include "game/save/IRecord.h"
#include "game/save/RecordLogic.h"
#include "game/save/RecordManager.h"

// Reads and writes the part that an IRecord keeps in the career's folder.
class ILoadExtension {
public:
    template <class T>
    static engine::Task<std::optional<T>> LoadData(const IRecord& owner) {
        return LoadDataWithSaveBase<T>(owner, *owner.GetSave());
    }

    template <class T>
    static engine::Task<std::optional<T>> LoadDataWithSaveBase(const IRecord&, const SaveBase& part) {
        return RecordManager::GetCoachRecord<T>(part.GetDir(), part.GetFileName());
    }

    template <class T>
    static void SaveData(const IRecord&, const T& data, bool isUpload) {
        // The fixed true picks MessagePack, not enciphered JSON; the data names its own place, so
        // the owner is unused.
        RecordLogic::SaveData(data.GetDir(), data.GetFileName(), data, true, isUpload);
    }
};
