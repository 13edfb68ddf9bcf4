#pragma once

#include <string>
#include <typeinfo>

#include "engine/SceneObject.h"

namespace Narvo::Client {

// How long a component singleton lives, which decides its parent: "[Singleton]", "[GameSingleton]" or
// "[SceneSingleton]".
enum class SingletonScope { Application, Game, Scene };

namespace detail {
engine::SceneObject& CreateSingletonObject(const std::type_info& type, SingletonScope scope);
void PlaceSingletonObject(engine::SceneObject& object, const std::type_info& type, SingletonScope scope);
}  // namespace detail

// A component that the scene places or the first use makes, on an object named after it. The latest one is the
// instance.
template <class T, SingletonScope Scope>
class ScopedComponentSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) _instance = detail::CreateSingletonObject(typeid(T), Scope).template AddComponent<T>();
        return *_instance;
    }
    static T* Find() { return _instance; }
    // Forgets the instance without destroying it.
    static void Release() { _instance = nullptr; }

protected:
    void WhenCreated() override {
        _instance = static_cast<T*>(this);
        detail::PlaceSingletonObject(GetObject(), typeid(T), Scope);
    }
    void WhenDestroyed() override {
        if (_instance.Get() == this) Release();
    }

private:
    static inline engine::Handle<T> _instance;
};

template <class T>
using ComponentSingleton = ScopedComponentSingleton<T, SingletonScope::Application>;
template <class T>
using GameComponentSingleton = ScopedComponentSingleton<T, SingletonScope::Game>;
template <class T>
using SceneComponentSingleton = ScopedComponentSingleton<T, SingletonScope::Scene>;

}  // namespace Narvo::Client
