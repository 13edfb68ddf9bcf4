/*
 * Holds the registered scene builders and the component lists, and carries out the phases of a
 * frame on them. Load builds the first scene directly and otherwise leaves a name in Next, which
 * EndFrame picks up after the frame's destructions. The start, update and late update passes walk
 * the same list, which Enlist fills and the late pass prunes. Destruction is queued and done in
 * EndFrame, so that objects do not vanish in the middle of a pass.
 */
#include "engine/Scene.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, std::function<void()>> Builders;
    std::vector<std::function<void()>> BeforeFirst;
    std::vector<std::function<void()>> AfterFirst;
    std::string Active;
    std::optional<std::string> Next;

    // Components that have been enabled and may still want a start or an update, in that order.
    std::vector<Handle<Component>> Listed;
    // Handles, because an entry can be gone by its turn, such as a component whose object was
    // destroyed first.
    std::vector<Handle<SceneObject>> DoomedObjects;
    std::vector<Handle<Component>> DoomedComponents;
};

SceneState& State() {
    static auto& state = *new SceneState;
    return state;
}

void RunHooks(std::vector<std::function<void()>>& hooks) {
    // The list is emptied before the first hook runs, so each hook runs once and a hook that adds
    // another does not disturb the loop.
    for (const auto& hook : std::exchange(hooks, {})) Log::Guard(hook);
}

void Build(const std::string& name) {
    // Set before the builder runs, so that a Load called from inside it is put off to the end of a
    // frame instead of building a scene within a scene.
    State().Active = name;
    DeferredCreation creation;
    Log::Guard(State().Builders.at(name));
    creation.Finish();
}

// By index, because a hook may enlist more.
template <class Visit>
void ForEachListed(Visit visit) {
    // The size is read anew each time, so a component enlisted during a pass is visited in that
    // same pass.
    for (std::size_t i = 0; i < State().Listed.size(); ++i) {
        if (Component* component = State().Listed[i]) Log::Guard([&] { visit(*component); });
    }
}

}  // namespace

void Scene::Register(std::string name, std::function<void()> build) {
    State().Builders[std::move(name)] = std::move(build);
}

void Scene::AddBeforeFirstSceneHook(std::function<void()> hook) {
    State().BeforeFirst.push_back(std::move(hook));
}

void Scene::AddAfterFirstSceneHook(std::function<void()> hook) {
    State().AfterFirst.push_back(std::move(hook));
}

void Scene::Load(const std::string& name) {
    // Checked here, so that the caller gets the error and the later lookup in Build cannot fail.
    if (!State().Builders.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    if (!State().Active.empty()) {
        // A second Load before the end of the frame replaces the first.
        State().Next = name;
        return;
    }
    RunHooks(State().BeforeFirst);
    Build(name);
    RunHooks(State().AfterFirst);
}

const std::string& Scene::ActiveName() {
    return State().Active;
}

const std::vector<std::unique_ptr<SceneObject>>& Scene::Roots() {
    return SceneObject::Root().Children();
}

Ptr<SceneObject> Scene::Find(std::string_view name) {
    const auto search = [name](const auto& self, const SceneObject& parent) -> Ptr<SceneObject> {
        for (const auto& child : parent.Children()) {
            // An inactive object hides its whole subtree from the search. A child is tested before
            // its own descendants, and those before its next sibling.
            if (!child->IsActiveSelf()) continue;
            if (child->Name() == name) return child;
            if (const auto found = self(self, *child)) return found;
        }
        return nullptr;
    };
    return search(search, SceneObject::Root());
}

void Scene::Shutdown() {
    for (const auto& component : SceneObject::Root().ComponentsOfTree(true)) {
        if (component && component->_created) Log::Guard([&] { component->WhenQuitting(); });
    }
    while (!Roots().empty()) Roots().back()->DestroyNow();
    // With no active name, the next Load counts as a first one and builds at once.
    State().Active.clear();
    State().Next.reset();
}

void Scene::Enlist(Component& component) {
    // An unstarted component is let in even if it has no updates, and the flag keeps it from being
    // listed twice.
    if (component._listed || (component._started && !component._updates && !component._updatesLate)) return;
    component._listed = true;
    State().Listed.emplace_back(component);
}

void Scene::DestroyLater(SceneObject& object) {
    State().DoomedObjects.emplace_back(object);
}

void Scene::DestroyLater(Component& component) {
    State().DoomedComponents.emplace_back(component);
}

void Scene::StartComponents() {
    ForEachListed([](Component& component) {
        // The flag is set before the call, so WhenStarted cannot run twice. A component that is
        // not running leaves the flag alone and can still start later.
        if (component._running && !std::exchange(component._started, true)) component.WhenStarted();
    });
}

void Scene::UpdateComponents() {
    ForEachListed([](Component& component) {
        // A component enabled during this pass has not started yet, so it is passed over here.
        if (component._running && component._started && component._updates) component.Update();
    });
}

void Scene::LateUpdateComponents() {
    ForEachListed([](Component& component) {
        if (component._running && component._started && component._updatesLate) component.LateUpdate();
    });
    std::erase_if(State().Listed, [](const Handle<Component>& component) {
        if (!component) return true;
        // The flag changes together with the removal, so that Enlist can put the component back
        // later.
        component->_listed = component->_running && (component->_updates || component->_updatesLate);
        return !component->_listed;
    });
}

void Scene::EndFrame() {
    DestroyDoomed();
    // Next is emptied before the builder runs, so a Load made there waits for the following frame.
    // One made by a hook during the destruction above still counts now.
    if (const auto next = std::exchange(State().Next, std::nullopt)) {
        for (const auto& object : Roots()) {
            // Destroy only queues the object, so the list of roots stays unchanged during this
            // loop.
            if (!object->_keptAcrossScenes) object->Destroy();
        }
        DestroyDoomed();
        Build(*next);
    }
}

void Scene::DestroyDoomed() {
    // Hooks may doom more while this runs, so it repeats until both lists stay empty.
    while (!State().DoomedComponents.empty() || !State().DoomedObjects.empty()) {
        for (const auto& component : std::exchange(State().DoomedComponents, {})) {
            // Doomed twice, a component is already gone at its second entry.
            if (!component) continue;
            component->Retire();
            auto& components = component->GetObject()._components;
            const auto place = std::ranges::find(components, component.Get(), &std::unique_ptr<Component>::get);
            // Taken out of the list before it is freed, so that its destructor runs when the list
            // is in order again.
            const auto doomed = std::move(*place);
            components.erase(place);
        }
        for (const auto& object : std::exchange(State().DoomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Scene::NotifyFocus(bool focused) {
    // The components are gathered first, and each is checked again at its turn, because an earlier
    // hook may have destroyed or disabled it.
    for (const auto& component : SceneObject::Root().ComponentsOfTree(false)) {
        if (component && component->_running) Log::Guard([&] { component->WhenFocusChanges(focused); });
    }
}

}  // namespace engine
