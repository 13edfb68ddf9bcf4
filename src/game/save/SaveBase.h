#pragma once

#include <string>

// A save part that is a file of its own in a career's folder.
class SaveBase {
public:
    virtual ~SaveBase() = default;

    // The current record id, unless a part says otherwise.
    virtual std::string GetDir() const;
    virtual std::string GetFileName() const = 0;
    virtual void Save() const = 0;
};
