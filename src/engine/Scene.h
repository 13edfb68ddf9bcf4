#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

// The objects that exist, and the named scenes that make them.
class Scene {
public:
    // `build` creates the scene's objects; their creation hooks run once all of them exist.
    static void Register(std::string name, std::function<void()> build);
    static void AddBeforeFirstSceneHook(std::function<void()> hook);
    // Runs after the first scene's creation hooks, before any component starts.
    static void AddAfterFirstSceneHook(std::function<void()> hook);

    // The first scene loads at once. A later one loads at the end of the frame, in place of every object that is not
    // kept across scenes.
    static void Load(const std::string& name);
    static const std::string& ActiveName();

    static const std::vector<std::unique_ptr<SceneObject>>& Roots();
    // The first active object of that name, however deep.
    static Ptr<SceneObject> Find(std::string_view name);
    // The first component of that type on an active object.
    template <class T>
    static Ptr<T> FindComponent() {
        return SceneObject::Root().GetComponentInChildren<T>();
    }

    // Tells every component that the application ends, then destroys all objects, the latest first.
    static void Shutdown();

private:
    friend class Application;
    friend class Component;
    friend class FrameLoop;
    friend class SceneObject;

    static void Enlist(Component& component);
    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void StartComponents();
    static void UpdateComponents();
    static void LateUpdateComponents();
    static void EndFrame();
    static void DestroyDoomed();
    static void NotifyFocus(bool focused);
};

}  // namespace engine
