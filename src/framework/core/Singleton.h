#pragma once

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"

// Every kind answers Instance() with a reference, throwing where it can neither find nor make one, and Find() with the
// instance as it stands, or null.

namespace Narvo::Core {

// A plain object, made at its first use on any thread. It is never destroyed at exit, when what it needs may be gone.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (T* instance = Find()) return *instance;
        const std::scoped_lock hold(_lock);
        if (!Find()) _instance = new T();
        return *Find();
    }
    static T* Find() { return _instance; }

    // The next use makes a new instance.
    static void Rlease() { delete _instance.exchange(nullptr); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::mutex _lock;
};

}  // namespace Narvo::Core

template <class T>
using Singleton = Narvo::Core::Singleton<T>;

// A component that the scene places or the first use makes. It survives scene loads, and a second one removes itself.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) _instance = engine::Scene::FindComponent<T>();
        if (!_instance) _instance = engine::SceneObject::Create("").AddComponent<T>();
        return *_instance;
    }
    static T* Find() { return _instance; }

protected:
    void WhenCreated() override {
        GetObject().KeepAcrossScenes();
        if (_instance && _instance.Get() != this) {
            GetObject().Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
    }

private:
    static inline engine::Handle<T> _instance;
};

namespace Narvo {

template <class T>
using Singleton = Core::Singleton<T>;

// A component that only a scene can place. The latest one created is the instance.
template <class T>
class NarvoSingleton : public engine::Component {
public:
    static T& Instance() { return *_instance; }
    static T* Find() { return _instance; }

protected:
    void WhenCreated() override { _instance = static_cast<T*>(this); }

private:
    static inline engine::Handle<T> _instance;
};

namespace Client {

// A module of the module engine, which alone creates it.
template <class T>
class ModuleSingleton {
public:
    ModuleSingleton(const ModuleSingleton&) = delete;
    ModuleSingleton& operator=(const ModuleSingleton&) = delete;

    static T& Instance() {
        if (T* instance = Find()) return *instance;
        const auto message = engine::FullTypeName(typeid(T)) + " is not create. Use Engine.CreateModule create.";
        engine::Log::Error(message);
        throw std::logic_error(message);
    }
    static T* Find() { return static_cast<T*>(_instance); }

protected:
    ModuleSingleton() {
        if (_instance) throw std::logic_error(engine::FullTypeName(typeid(T)) + " instance already created.");
        _instance = this;
    }
    ~ModuleSingleton() {
        if (_instance == this) DestroySingleton();
    }

    void DestroySingleton() { _instance = nullptr; }

private:
    static inline ModuleSingleton* _instance = nullptr;
};

}  // namespace Client
}  // namespace Narvo
