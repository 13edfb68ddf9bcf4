/*
 * Keeps a record for each copy it has made and hands a free one of the same name out again before
 * instantiating another, so that a copy goes from Spawn to Despawn and back.
 */
#include "engine/ui/list/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/templates/Template.h"

namespace engine {

SceneObject& ObjectPool::Spawn(const std::string& name) {
    // Copies destroyed elsewhere leave an empty handle, which must go before a record is reused.
    std::erase_if(_copies, [](const Copy& copy) { return !copy.Object; });
    auto copy = std::ranges::find_if(_copies, [&](const Copy& known) { return known.Free && known.Name == name; });
    if (copy == _copies.end()) {
        SceneObject& made = Template::Load("Pieces/" + name).InstantiateInactive(&GetObject());
        copy = _copies.insert(_copies.end(), {name, made});
    }
    copy->Free = false;
    SceneObject& object = *copy->Object;
    object.SetAsLastSibling();
    object.SetActive(true);
    return object;
}

void ObjectPool::Despawn(SceneObject& object, float delay) {
    Copy& copy = Find(object);
    copy.Return.Kill();
    if (delay > 0) {
        // Until the delay ends the copy isn't free. A further Despawn replaces the wait, and a
        // copy destroyed meanwhile is skipped.
        copy.Return = Tweens::After(*this, delay, [this, object = Handle(object)] {
            if (object) Despawn(*object);
        });
        return;
    }
    copy.Free = true;
    object.SetActive(false);
}

ObjectPool::Copy& ObjectPool::Find(const SceneObject& object) {
    const auto copy = std::ranges::find_if(_copies, [&](const Copy& known) { return known.Object == &object; });
    if (copy == _copies.end()) throw std::invalid_argument(object.Path() + " is not from this pool");
    return *copy;
}

}  // namespace engine
