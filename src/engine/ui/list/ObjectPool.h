#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/tween/Tween.h"

namespace engine {

// Hands out copies of templates as children of its object, and uses those that have come back again.
class ObjectPool : public Widget {
public:
    // An active copy of "Pieces/<name>", last among the children. One that was used before is as it was left.
    SceneObject& Spawn(const std::string& name);
    // Deactivates it and takes it back, after that many seconds of game time.
    void Despawn(SceneObject& object, float delay = 0);

private:
    struct Copy {
        std::string Name;
        Handle<SceneObject> Object;
        bool Free = false;
        Tween Return;
    };

    Copy& Find(const SceneObject& object);

    std::vector<Copy> _copies;
};

}  // namespace engine
