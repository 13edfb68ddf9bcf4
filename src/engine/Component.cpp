/*
 * Takes a component through its life: created once, enabled and disabled as its own switch and its
 * object's activity change, then retired. FollowActivity compares the wanted state with _running
 * and calls a hook only when they differ.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    FollowActivity();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_retired && _object && _object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_retired || !GetObject().IsActiveInHierarchy()) {
        Log::Warning("No routine starts on the inactive object {}", GetObject().Path());
        return {};
    }
    _hasRoutines = true;
    return detail::Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) detail::Routines::StopAllOf(*this);
}

void Component::Destroy() {
    Scene::DestroyLater(*this);
}

void Component::Create() {
    if (std::exchange(_created, true)) return;
    Log::Guard([this] { WhenCreated(); });
}

void Component::FollowActivity() {
    if (!_created) return;
    // Comes before the early return, so routines stop with the object even if the component was
    // disabled already. Disabling the component alone leaves them running.
    if (!GetObject().IsActiveInHierarchy()) StopAllRoutines();
    if (_running == IsActiveAndEnabled()) return;
    _running = !_running;
    if (_running) Scene::Enlist(*this);
    Log::Guard([this] { _running ? WhenEnabled() : WhenDisabled(); });
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    // With _retired set, this disables a running component before WhenDestroyed is called.
    FollowActivity();
    if (_created) Log::Guard([this] { WhenDestroyed(); });
    // Still needed, as FollowActivity keeps the routines while the object is active.
    StopAllRoutines();
}

}  // namespace engine
