#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

// A named node of the scene, with ordered children and components. Its parent (or the scene) owns it; everybody else
// holds a Handle.
class SceneObject final : public Object {
public:
    // A new, active object, last among the children of `parent` or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    Ptr<SceneObject> Parent() const;
    // Moves the object to the end of another's children; null means the top of the scene.
    void SetParent(SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    // An index beyond the siblings means the last place.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Follows child names separated by "/".
    Ptr<SceneObject> Find(std::string_view path) const;
    // The nearest descendant of that name, however deep.
    Ptr<SceneObject> FindDeep(std::string_view name) const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ptr<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = ComponentCast<T>(component.get())) return match;
        }
        return nullptr;
    }

    // Searches this object and its ancestors.
    template <class T>
    Ptr<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (const auto match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    // Searches this object and its descendants, depth first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> matches;
        for (const auto& component : ComponentsOfTree(includeInactive)) {
            if (auto* match = ComponentCast<T>(component.Get())) matches.emplace_back(match);
        }
        return matches;
    }
    template <class T>
    Ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        if (const auto match = GetComponent<T>()) return match;
        for (const auto& child : _children) {
            if (!includeInactive && !child->_activeSelf) continue;
            if (const auto match = child->GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    // Lets the top-level object above this one survive scene loads.
    void KeepAcrossScenes();
    // Takes effect, for the children too, at the end of the frame.
    void Destroy();

private:
    friend class Component;
    friend class Scene;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    // The unnamed parent of the top-level objects.
    static SceneObject& Root();
    void ChildrenChanged();

    std::vector<Handle<Component>> ComponentsOfTree(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Handle<Component>>& into) const;
    void InheritActivity(std::vector<Handle<Component>>& affected);
    void FollowActivity();
    std::unique_ptr<SceneObject> Detach();
    void DestroyNow();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;
};

// Holds back the creation hooks of the components added during its life, so that a template or a scene can bind all
// fields first. Finish() then creates them in the order added, and enables them after that; inside another deferral it
// leaves that to the outer one.
class DeferredCreation {
public:
    DeferredCreation();
    DeferredCreation(const DeferredCreation&) = delete;
    DeferredCreation& operator=(const DeferredCreation&) = delete;
    // Without Finish() the components are never created.
    ~DeferredCreation();

    void Finish();

private:
    friend class SceneObject;

    std::vector<Handle<Component>> _waiting;
    DeferredCreation* _outer;
};

}  // namespace engine
