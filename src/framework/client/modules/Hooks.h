#pragma once

#include <functional>

#include "engine/SceneObject.h"
#include "engine/Signal.h"

namespace Narvo {

// Keeps its object across scene loads.
class DontDestroy : public engine::Component {
protected:
    void WhenCreated() override { GetObject().KeepAcrossScenes(); }
};

namespace Client {

using DontDestroy = Narvo::DontDestroy;

// Runs its tasks every frame, in the order added.
class Updater : public engine::Component {
public:
    void AddTask(std::function<void()> callback) { _tasks.Add(std::move(callback)); }

private:
    void Update() override { _tasks(); }

    engine::Signal<> _tasks;
};

// Runs its tasks when its object is destroyed, in the order added.
class DestroyTrigger : public engine::Component {
public:
    void AddTask(std::function<void()> callback) { _destroyCallbackList.Add(std::move(callback)); }

private:
    void WhenDestroyed() override { _destroyCallbackList(); }

    engine::Signal<> _destroyCallbackList;
};

}  // namespace Client
}  // namespace Narvo
