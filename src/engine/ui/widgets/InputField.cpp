/*
 * Edits a line held as decoded letters, with a caret index between them. SetText, Insert and the
 * deleting keys go through Replace, which filters, limits, moves the caret and notifies; ShowText
 * rebuilds the visible line and places the caret. Text still being composed is kept apart: it
 * shows at the caret but counts neither in GetText nor towards the limit until it is inserted.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Strings.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

constexpr double BlinkPeriod = 1.1;

bool IsControlCode(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

}  // namespace

void InputField::WhenCreated() {
    ShowText();
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    if (IsFocused()) Input::Focus(nullptr);
}

std::string InputField::GetText() const {
    return Strings::Encode(_letters);
}

void InputField::SetText(std::string_view text) {
    Replace(0, _letters.size(), text);
}

bool InputField::IsFocused() const {
    return Input::FocusedField() == this;
}

void InputField::Tap() {
    Input::Focus(this);
    _caret = _letters.size();
    ShowText();
}

void InputField::Insert(std::string_view text) {
    _composition.clear();
    Replace(_caret, 0, text);
}

void InputField::Compose(std::string text) {
    _composition = std::move(text);
    ShowText();
}

void InputField::Press(Key key) {
    if (!_composition.empty()) return;  // the input method has the keys
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) Replace(_caret - 1, 1, "");
            break;
        case Key::Delete: Replace(_caret, 1, ""); break;
        case Key::Left: _caret -= _caret > 0; break;
        case Key::Right: _caret += _caret < _letters.size(); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _letters.size(); break;
        case Key::Enter:
        case Key::Escape: Input::Focus(nullptr); break;
    }
    ShowText();
}

void InputField::EndEditing() {
    Compose("");
    OnEndEdit(GetText());
}

void InputField::Replace(std::size_t from, std::size_t count, std::string_view text) {
    const auto before = _letters;
    auto added = Strings::Decode(text);
    // Line breaks and tabs go too, which keeps the text to one line.
    std::erase_if(added, IsControlCode);
    _letters.erase(from, count);
    if (CharacterLimit > 0) {
        // The replaced letters are already gone here, so they free their room: with a limit of 10
        // and 8 letters left, a paste of 5 keeps its first 2.
        const int room = std::max(0, CharacterLimit - static_cast<int>(_letters.size()));
        added.resize(std::min(added.size(), static_cast<std::size_t>(room)));
    }
    _letters.insert(from, added);
    _caret = from + added.size();
    ShowText();
    if (_letters != before) OnValueChanged(GetText());
}

void InputField::ShowText() {
    auto& line = Child<Text>("Text");
    const std::u32string_view letters = _letters;
    const std::string head = Strings::Encode(letters.substr(0, _caret)) + _composition;
    // The line first holds only what precedes the caret, because the width of that is the caret's
    // position; the full text follows.
    line.SetText(head);
    const float caretX = line.PreferredWidth();
    line.SetText(head + Strings::Encode(letters.substr(_caret)));

    // A long line slides to keep the caret in view.
    auto& caret = Child<Rect>("Caret");
    const float room = line.GetRect().Width() - caret.Width();
    // With room for 200 and the caret at 260 the line slides by -60, which puts the caret at 200.
    // Without focus the line shows its start.
    const float slide = IsFocused() ? std::min(0.f, room - caretX) : 0;
    line.GetRect().SetAnchoredPosition({slide, 0});
    caret.SetAnchoredPosition({caretX + slide, 0});
    caret.GetObject().SetActive(IsFocused());
    Child("Placeholder").SetActive(line.GetText().empty());
    // Restarts the blink, so the caret is visible straight after an edit or a move.
    _lastEditTime = Clock::RealTime();
}

void InputField::LateUpdate() {
    if (!IsFocused()) return;
    Child<Graphic>("Caret").SetAlpha(std::fmod(Clock::RealTime() - _lastEditTime, BlinkPeriod) < BlinkPeriod / 2 ? 1
                                                                                                                 : 0);
}

}  // namespace engine
