#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;

// The kinds of component that the walks over the whole scene ask every object for, every frame. Each of those classes
// marks itself in its constructor, so that telling them apart costs no cast.
enum class ComponentKind : std::uint8_t {
    Rect = 1 << 0,
    Widget = 1 << 1,
    Graphic = 1 << 2,
    Text = 1 << 3,
    Image = 1 << 4,
    Control = 1 << 5,
    ScrollView = 1 << 6,
};

// The mark that a class of a kind declares as its static member OwnKind. Naming the class keeps a derived class, which
// inherits the member, from passing for the marked one.
template <class T>
struct KindMark {
    ComponentKind Bit;
};

template <class T>
concept MarkedKind = requires {
    { T::OwnKind } -> std::same_as<const KindMark<T>&>;
};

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

    bool IsOfKind(ComponentKind kind) const { return (_kinds & static_cast<std::uint8_t>(kind)) != 0; }

protected:
    void MarkKind(ComponentKind kind) { _kinds |= static_cast<std::uint8_t>(kind); }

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
    std::uint8_t _kinds = 0;
};

// The component as a T, or null. A marked kind is told by its mark, any other class by a cast.
template <class T, class From>
    requires std::is_base_of_v<Component, std::remove_const_t<From>>
auto ComponentCast(From* component) {
    using Result = std::conditional_t<std::is_const_v<From>, const T, T>;
    using Class = std::remove_const_t<T>;
    if constexpr (MarkedKind<Class>) {
        return component && component->IsOfKind(Class::OwnKind.Bit) ? static_cast<Result*>(component) : nullptr;
    } else {
        return dynamic_cast<Result*>(component);
    }
}

}  // namespace engine
