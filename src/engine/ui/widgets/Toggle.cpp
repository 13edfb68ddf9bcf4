/*
 * Switches a control on or off, and in a group turns the previous toggle off before the new one
 * goes on. SetIsOn and SetIsOnWithoutNotify go through Set, which applies the group's rules, then
 * Change, which stores the state, refreshes marks and tints and notifies. SetGroup and
 * SetAllTogglesOff call Change directly and so skip those rules.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/widgets/Graphic.h"

namespace engine {

void Toggle::WhenCreated() {
    if (!_group) SetGroup(GetObject().GetComponentInParent<ToggleGroup>());
}

Ptr<ToggleGroup> Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Also drops handles that no longer point to a toggle.
    if (_group) std::erase_if(_group->_toggles, [this](const auto& member) { return !member || member == this; });
    _group = group;
    if (!group) return;
    // A newcomer does not take over from the toggle that is on.
    if (_on && group->ActiveToggle()) Change(false, true);
    // Joins only after the check above, so ActiveToggle() cannot find this toggle itself and
    // switch it off.
    group->_toggles.emplace_back(this);
}

void Toggle::ShowWhen(bool on, SceneObject& object) {
    _marks.push_back({object, on});
    ShowState();
}

void Toggle::TintWhenOn(Graphic& graphic, Color color) {
    _tints.push_back({graphic, graphic.GetColor(), color});
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _on) return;
    const Handle<Toggle> previous = _group ? _group->ActiveToggle() : nullptr;
    // Here the toggle is on and asked to go off; the group refuses unless it allows none on, or
    // this toggle is inactive or disabled.
    if (previous == this && !*_group->AllowSwitchOff && IsActiveAndEnabled()) return;
    if (on && previous) previous->Change(false, notify);
    Change(on, notify);
}

void Toggle::Change(bool on, bool notify) {
    _on = on;
    ShowState();
    if (notify) OnValueChanged(on);
}

void Toggle::ShowState() {
    for (const auto& mark : _marks) {
        if (mark.Target) mark.Target->SetActive(mark.ShownWhen == _on);
    }
    for (const auto& tint : _tints) {
        if (tint.Target) tint.Target->SetColor(_on ? tint.On : tint.Off);
    }
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = _toggles;
    std::erase_if(toggles, [](const auto& toggle) { return !toggle; });
    return toggles;
}

Ptr<Toggle> ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    if (const auto active = ActiveToggle()) active->Change(false, true);
}

}  // namespace engine
