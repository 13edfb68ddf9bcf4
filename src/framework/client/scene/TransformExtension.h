#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>

#include "engine/SceneObject.h"

namespace Narvo::Client {

// The nodes of a tree, for a range-based for. A node's children are read only when the walk moves past it, so the loop
// may change them. Each loop starts again from the root.
class Traversal {
public:
    enum class Order { DepthFirst, BreadthFirst };

    class Iterator {
    public:
        using value_type = engine::SceneObject;
        using difference_type = std::ptrdiff_t;

        Iterator(engine::SceneObject& root, Order order) : _waiting{root}, _order(order) {}

        engine::SceneObject& operator*() const { return *_waiting.at(0); }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _waiting.empty(); }

    private:
        std::deque<engine::Handle<engine::SceneObject>> _waiting;
        Order _order;
    };

    Traversal(engine::SceneObject& root, Order order) : _root(root), _order(order) {}

    Iterator begin() const { return {*_root, _order}; }
    std::default_sentinel_t end() const { return {}; }

private:
    engine::Handle<engine::SceneObject> _root;
    Order _order;
};

namespace TransformExtension {

// Depth first. Children that the action adds to an unfinished node are visited too.
void ForEachChildren(engine::SceneObject& transform, const std::function<void(engine::SceneObject&)>& action,
                     bool includeSelf = true);
Traversal DepthTraversal(engine::SceneObject& root);
Traversal BreadthTraversal(engine::SceneObject& root);

}  // namespace TransformExtension
}  // namespace Narvo::Client
