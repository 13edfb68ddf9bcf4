#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;

// Behaviour attached to a scene object. An exception in a hook is logged and the frame goes on.
class Component : public Object {
public:
    // Not yet known in the constructor: set-up that needs it belongs in WhenCreated.
    SceneObject& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine up to its first wait. On an inactive object nothing starts and the handle is false.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    // Removes this component alone, at the end of the frame.
    void Destroy();

protected:
    // Once, when the component is added, whether its object is active or not.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    // Once, before the first Update.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    // A child has come, gone, moved, or been switched on or off. Only for taking note: it must not change the scene.
    virtual void WhenChildrenChange() {}
    virtual void WhenFocusChanges(bool /*focused*/) {}
    virtual void WhenQuitting() {}
    virtual void WhenDestroyed() {}

private:
    friend class DeferredCreation;
    friend class SceneObject;
    friend class Scene;

    // Every frame while active and enabled. A component that does not override them is not asked twice.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _updatesLate = false; }

    void Create();
    void FollowActivity();
    void Retire();

    Ptr<SceneObject> _object;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;  // between WhenEnabled and WhenDisabled
    bool _started = false;
    bool _listed = false;  // in the scene's update list
    bool _updates = true;
    bool _updatesLate = true;
    bool _hasRoutines = false;
    bool _retired = false;
};

}  // namespace engine
