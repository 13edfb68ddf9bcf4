#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace Narvo::Globalization {

// Shows only the children whose names end in the current language's suffix, or failing that the English ones.
class GlobalizationUISelector : public engine::Widget {
public:
    // Of the last child shown; null when there is none.
    template <class T>
    engine::Ptr<T> GetUICompoment() const {
        return _selected ? _selected->GetComponent<T>().Get() : nullptr;
    }

private:
    void WhenCreated() override;
    void Select(const std::string& suffix);

    engine::Handle<engine::SceneObject> _selected;
};

}  // namespace Narvo::Globalization
