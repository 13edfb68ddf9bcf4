/*
 * Keeps the tree of objects, in which each parent owns its children and a hidden root owns the top
 * level. Moves and removals take an object out through Detach, and changes to activity are spread
 * through FollowActivity, which first settles the flags of the subtree and then tells the affected
 * components. Attach either creates a component at once or hands it to the current
 * DeferredCreation, which creates it in Finish.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/Scene.h"

namespace engine {
namespace {

// The innermost deferral in force, or null when components are created as soon as they are
// attached.
DeferredCreation* deferral = nullptr;

}  // namespace

SceneObject& SceneObject::Root() {
    // The root has no parent, so walks upwards end here, and methods that use _parent unchecked,
    // such as SetActive, must not be called on it.
    static auto& root = *new SceneObject("");
    return root;
}

void SceneObject::ChildrenChanged() {
    for (const auto& component : _components) component->WhenChildrenChange();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) parent = &Root();
    auto& object = *parent->_children.emplace_back(new SceneObject(std::move(name)));
    object._parent = parent;
    object._activeInHierarchy = parent->_activeInHierarchy;
    parent->ChildrenChanged();
    return object;
}

std::string SceneObject::Path() const {
    // Parent() is null at the top level, so the root's empty name adds no leading slash: "Panel"
    // inside "Menu" gives "Menu/Panel".
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

Ptr<SceneObject> SceneObject::Parent() const {
    return _parent == &Root() ? nullptr : _parent;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = &Root();
    if (parent == _parent) return;
    // Walks from the new parent up to the root. Placing an object under its own descendant would
    // make a ring that owns itself and is cut off from the root.
    for (const auto* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::logic_error(Path() + " cannot be placed inside itself");
    }
    // Detach must come before _parent changes, because it finds the object among the old parent's
    // children.
    parent->_children.push_back(Detach());
    _parent = parent;
    parent->ChildrenChanged();
    FollowActivity();
}

// The result is the only owner of the object: a caller that drops it destroys the object with all
// its descendants.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    _parent->ChildrenChanged();
    return self;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // With three siblings, index 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto self = Detach();
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount());
}

Ptr<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // If the rest of the path fails below this child, the search goes on with later siblings
        // of the same name.
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ptr<SceneObject> SceneObject::FindDeep(std::string_view name) const {
    // The queue goes through the tree level by level, so a shallow match wins over a deeper one in
    // an earlier branch.
    for (std::deque<const SceneObject*> pending{this}; !pending.empty(); pending.pop_front()) {
        for (const auto& child : pending.front()->_children) {
            if (child->_name == name) return child;
            pending.push_back(child.get());
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _parent->ChildrenChanged();
    FollowActivity();
}

// The whole tree is brought up to date before any hook runs, since a hook may look at it or change it again.
void SceneObject::FollowActivity() {
    std::vector<Handle<Component>> affected;
    InheritActivity(affected);
    for (const auto& component : affected) {
        // An earlier component's hook may have destroyed this one, which its handle then shows.
        if (component) component->FollowActivity();
    }
}

void SceneObject::InheritActivity(std::vector<Handle<Component>>& affected) {
    const bool active = _activeSelf && _parent->_activeInHierarchy;
    // Everything below depends on this value alone, so an unchanged one ends the descent: a child
    // that is itself inactive stays so when its parent is activated.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->InheritActivity(affected);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    auto& added = *_components.emplace_back(std::move(component));
    // Set before Create, so that the creation hook can already reach its object. Even a deferred
    // component is in the list from here on and can be found.
    added._object = this;
    if (deferral) {
        deferral->_waiting.emplace_back(added);
    } else {
        added.Create();
        added.FollowActivity();
    }
    return added;
}

std::vector<Handle<Component>> SceneObject::ComponentsOfTree(bool includeInactive) const {
    std::vector<Handle<Component>> components;
    CollectComponents(includeInactive, components);
    return components;
}

void SceneObject::CollectComponents(bool includeInactive, std::vector<Handle<Component>>& into) const {
    for (const auto& component : _components) into.emplace_back(component.get());
    for (const auto& child : _children) {
        // Only children are tested, so the object that the search starts from contributes its
        // components even when it is inactive.
        if (includeInactive || child->_activeSelf) child->CollectComponents(includeInactive, into);
    }
}

void SceneObject::KeepAcrossScenes() {
    if (const auto parent = Parent()) {
        // The mark belongs on the top-level object, because EndFrame looks at the roots alone.
        parent->KeepAcrossScenes();
    } else {
        _keptAcrossScenes = true;
    }
}

void SceneObject::Destroy() {
    Scene::DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    // All components retire while the whole tree still exists; only then does the dropped result
    // of Detach free it.
    for (const auto& component : ComponentsOfTree(true)) {
        if (component) component->Retire();
    }
    Detach();
}

// Each deferral remembers the one around it, so they must end in the reverse order of their
// making.
DeferredCreation::DeferredCreation() : _outer(std::exchange(deferral, this)) {}

DeferredCreation::~DeferredCreation() {
    deferral = _outer;
}

void DeferredCreation::Finish() {
    // Lifted before any hook runs, so that components which the hooks attach are created at once,
    // unless an outer deferral holds.
    deferral = _outer;
    if (_outer) {
        _outer->_waiting.insert(_outer->_waiting.end(), _waiting.begin(), _waiting.end());
        _waiting.clear();
        return;
    }
    const auto waiting = std::exchange(_waiting, {});
    for (const auto& component : waiting) {
        if (component) component->Create();
    }
    // A second pass, so that a component being enabled finds the others of the batch already
    // created. The handles are checked again, since a creation hook may have destroyed some.
    for (const auto& component : waiting) {
        if (component) component->FollowActivity();
    }
}

}  // namespace engine
