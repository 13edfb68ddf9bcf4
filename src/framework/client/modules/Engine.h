#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "framework/client/modules/IModule.h"

namespace Narvo::Client {

// Hosts the modules: it owns the persistent root object, and updates the modules every frame, highest priority first.
// Main thread only.
class Engine {
public:
    static inline engine::Handle<engine::SceneObject> EngineObject;
    static inline engine::Handle<engine::SceneObject> SingletonObject;
    static inline engine::Handle<engine::SceneObject> GameSingletonObject;

    // Makes the debug console and the frame counter for Initialize(true). They need widgets, so the application sets
    // it.
    static inline std::function<void()> CreateDebugTools;

    static engine::Task<> Initialize(bool debug);

    // Priority 0 means after all modules so far. Throws for a negative priority, for a name that is taken, and what
    // the module's OnCreate throws.
    template <class T>
    static T& CreateModule(std::any createParam, int priority = 0) {
        return static_cast<T&>(Create(
            typeid(T), []() -> std::unique_ptr<IModule> { return std::make_unique<T>(); }, createParam, priority));
    }
    template <class T>
    static T& CreateModule(int priority = 0) {
        return CreateModule<T>(std::any(), priority);
    }

    // Modules are known by their type's name without its namespace.
    static bool Contains(std::string_view name);
    static bool Contains(const std::type_info& moduleType);
    template <class T>
    static bool Contains() {
        return Contains(typeid(T));
    }

    // For a module's OnCreate: throws "Dependent depends on Needed" unless the needed module exists.
    template <class Dependent, class Needed>
    static void Require() {
        Require(typeid(Dependent), typeid(Needed));
    }

    // The module is told and no longer updated, but its object stays, for those who still reach it.
    static bool DestroyModule(std::string_view name);
    template <class T>
    static bool DestroyModule() {
        return DestroyModule(typeid(T));
    }

    // Destroys the game-lifetime singletons.
    static void OnLogout();

    // These routines survive scene loads.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    static void StopRoutine(const engine::RoutineHandle& routine);

private:
    static IModule& Create(const std::type_info& type, std::unique_ptr<IModule> (*construct)(),
                           const std::any& createParam, int priority);
    static void Require(const std::type_info& dependent, const std::type_info& needed);
    static bool DestroyModule(const std::type_info& moduleType);
};

}  // namespace Narvo::Client
