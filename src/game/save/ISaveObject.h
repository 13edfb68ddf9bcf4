#pragma once

// Something that asks GameManager::AddAutoSaveObject for a save and is written at the end of the frame.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    // Writes the object now. Throws when it could not be written.
    virtual void Save() = 0;

    // True exactly while the object waits in the save queue.
    bool IsDirty = false;
};
