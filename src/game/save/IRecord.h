#pragma once

#include "engine/Handle.h"
#include "engine/Task.h"
#include "game/save/SaveBase.h"

// A manager that keeps a save part of its own in the career's folder.
class IRecord {
public:
    virtual ~IRecord() = default;

    virtual engine::Ptr<const SaveBase> GetSave() const = 0;
    // Yields whether the part was found.
    virtual engine::Task<bool> LoadData() = 0;
    virtual void SaveData() = 0;
};
