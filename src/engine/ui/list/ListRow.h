#pragma once

#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

// Holds the widgets of one row object, which shows one item after another. A kind of row names its `Item`, finds its
// widgets as it is made, and sets every one of them in `UpdateViews(item)`. It lives as long as its list.
class ListRow : public Object {
public:
    explicit ListRow(SceneObject& root) : Root(root) {}

    SceneObject& Root;

    // The item that it shows now.
    int ItemIndex() const { return _itemIndex; }

    // Both throw when there is none.
    template <class T = SceneObject>
    T& Child(std::string_view path) const {
        return FindChild<T>(Root, path);
    }
    template <class T>
    T& OnRoot() const {
        return *Root.GetComponent<T>();
    }

private:
    friend class RecyclingList;

    int _itemIndex = -1;
    std::size_t _kind = 0;
};

}  // namespace engine
