/*
 * Keeps a list of options in step with the rows built for them, and shows the caption of the
 * chosen one. A tap activates the popup; a click on the blocker or on a row, or disabling the
 * control, closes it. A row chooses through SetValue, which notifies only of a change.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/ui/templates/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

void Dropdown::WhenCreated() {
    Child<Button>("Blocker").OnClick.Add({this, &Dropdown::Close});
    ShowChoice();
}

void Dropdown::WhenDisabled() {
    Control::WhenDisabled();
    Close();
}

void Dropdown::AddOption(Option option) {
    static const auto rowTemplate = Template::Parse("<DropdownOption/>");
    auto& row = rowTemplate.Instantiate<Button>(&Child<ScrollView>("List").Content().GetObject());
    row.Label()->SetText(option.Caption);
    if (option.Background) row.Child<Image>("Background").SetSprite(option.Background);
    // The index is taken before the push below, so the first row gets 0. Closing first means that
    // listeners to the change find the popup already shut.
    row.OnClick.Add({this, [this, index = static_cast<int>(_options.size())] {
                         Close();
                         SetValue(index);
                     }});
    _options.push_back(std::move(option));
    ShowChoice();
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is -1, and the outer max turns that into 0.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (std::exchange(_value, index) == index) return;
    ShowChoice();
    OnValueChanged(index);
}

Rect& Dropdown::List() const {
    return Child<Rect>("List");
}

void Dropdown::SetListArea(float inset, float height) {
    List().SetAnchoredPosition({0, -inset});
    List().SetHeight(height);
}

bool Dropdown::IsOpen() const {
    return Child("Popup").IsActiveSelf();
}

void Dropdown::Tap() {
    Child("Popup").SetActive(true);
}

void Dropdown::Close() {
    Child("Popup").SetActive(false);
}

void Dropdown::ShowChoice() {
    Child<Text>("Label").SetText(_options.empty() ? "" : _options.at(_value).Caption);
}

}  // namespace engine
