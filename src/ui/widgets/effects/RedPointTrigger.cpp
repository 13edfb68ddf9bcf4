/*
 * Remembers that the dot has turned on and lets Update play the animation once no window is open.
 */
#include "ui/widgets/effects/RedPointTrigger.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/ui/animation/Animator.h"

using namespace engine;

void RedPointTrigger::Play(bool t) {
    // Only a change counts: true twice arms one play, and false before it has run cancels it.
    if (t != _flag) _flag = _canPlay = t;
}

bool RedPointTrigger::CanShow() const {
    return !_windowLayer || std::ranges::none_of(_windowLayer->Children(), &SceneObject::IsActiveInHierarchy);
}

void RedPointTrigger::WhenStarted() {
    _windowLayer = Scene::Find("WindowLayer");
}

void RedPointTrigger::Update() {
    if (!_canPlay || !CanShow()) return;
    _canPlay = false;
    GetObject().GetComponent<Animator>()->Play("RedPoint");
}
