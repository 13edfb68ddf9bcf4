#pragma once

#include <string>
#include <string_view>

#include "engine/Signal.h"
#include "engine/ui/Input.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

// One line of text that the player edits. It shows through its children "Text", "Placeholder" and "Caret".
class InputField : public Control {
public:
    std::string GetText() const;
    // Notifies when that is a change.
    void SetText(std::string_view text);
    bool IsFocused() const;

    // Called by the input.
    void Tap() override;
    void Insert(std::string_view text);
    void Compose(std::string text);
    void Press(Key key);
    void EndEditing();

    // In letters; 0 for none.
    int CharacterLimit = 0;
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    void LateUpdate() override;

    void Replace(std::size_t from, std::size_t count, std::string_view text);
    void ShowText();

    std::u32string _letters;
    std::size_t _caret = 0;
    std::string _composition;
    double _lastEditTime = 0;
};

}  // namespace engine
