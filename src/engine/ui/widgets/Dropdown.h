#pragma once

#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/ui/drawing/Sprite.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

// A control that shows one of its options and opens a list of them all.
class Dropdown : public Control {
public:
    struct Option {
        std::string Caption;
        SpriteRef Background;
    };

    const std::vector<Option>& Options() const { return _options; }
    void AddOption(Option option);

    // The index of the chosen option.
    int Value() const { return _value; }
    // Notifies when that is a change.
    void SetValue(int index);

    // Hangs the list `inset` units below the control's top edge, with that height.
    void SetListArea(float inset, float height);
    Rect& List() const;
    bool IsOpen() const;

    void Tap() override;

    Signal<int> OnValueChanged;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    void Close();
    void ShowChoice();

    std::vector<Option> _options;
    int _value = 0;
};

}  // namespace engine
