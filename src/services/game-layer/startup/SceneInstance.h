#pragma once

#include "engine/Handle.h"

namespace Narvo::SDK {

// Instance() and Find() for a start-up task, whose base class leaves no room for a singleton kind.
template <class T>
class SceneInstance {
public:
    static T& Instance() { return *_instance; }
    static T* Find() { return _instance; }

protected:
    void BecomeInstance() { _instance = static_cast<T*>(this); }

private:
    static inline engine::Handle<T> _instance;
};

}  // namespace Narvo::SDK
