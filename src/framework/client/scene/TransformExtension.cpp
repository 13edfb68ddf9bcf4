#include "framework/client/scene/TransformExtension.h"

namespace Narvo::Client {

using engine::SceneObject;

Traversal::Iterator& Traversal::Iterator::operator++() {
    const auto passed = _waiting.at(0);
    _waiting.pop_front();
    for (int i = 0; passed && i < passed->ChildCount(); ++i) {
        _waiting.emplace(_order == Order::DepthFirst ? _waiting.begin() + i : _waiting.end(), passed->Child(i));
    }
    // A walk that spans frames may find some of its nodes destroyed.
    while (!_waiting.empty() && !_waiting.front()) _waiting.pop_front();
    return *this;
}

void TransformExtension::ForEachChildren(SceneObject& transform, const std::function<void(SceneObject&)>& action,
                                         bool includeSelf) {
    if (includeSelf) action(transform);
    for (int i = 0; i < transform.ChildCount(); ++i) ForEachChildren(transform.Child(i), action);
}

Traversal TransformExtension::DepthTraversal(SceneObject& root) {
    return {root, Traversal::Order::DepthFirst};
}

Traversal TransformExtension::BreadthTraversal(SceneObject& root) {
    return {root, Traversal::Order::BreadthFirst};
}

}  // namespace Narvo::Client
