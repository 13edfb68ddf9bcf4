/*
 * Makes buttons under one parent a radio group. A click goes through the toggle to the group's
 * Switch, which asks OnHandle, stores the choice and raises OnChanged; each enabled toggle hears
 * that and signals its own change.
 */
#include "ui/widgets/toggles/NarvoToggle.h"

namespace Narvo {

bool NarvoToggle::IsSelected() {
    return Group()->EnableToggle() == this;
}

engine::Ptr<NarvoToggleGroup> NarvoToggle::Group() {
    if (!_group) _group = GetObject().Parent()->GetComponent<NarvoToggleGroup>();
    return _group.Get();
}

engine::Ptr<engine::Button> NarvoToggle::Btn() {
    if (!_btn) _btn = GetObject().GetComponent<engine::Button>();
    return _btn.Get();
}

int NarvoToggle::Index() {
    // The group is remembered once found, so a toggle moved to another parent still has the old
    // one and gets -1.
    return GetObject().Parent() == &Group()->GetObject() ? GetObject().SiblingIndex() : -1;
}

void NarvoToggle::WhenEnabled() {
    Btn()->OnClick.Add({this, &NarvoToggle::OnClick});
    Group()->OnChanged.Add({this, &NarvoToggle::OnChanged});
}

void NarvoToggle::WhenDisabled() {
    // Uses the stored handles, so that disabling looks nothing up and skips what is gone.
    if (_btn) _btn->OnClick.Remove({this, &NarvoToggle::OnClick});
    if (_group) _group->OnChanged.Remove({this, &NarvoToggle::OnChanged});
}

void NarvoToggle::OnClick() {
    Group()->Switch(this);
}

void NarvoToggle::OnChanged(engine::Ptr<NarvoToggle> oldToggle, engine::Ptr<NarvoToggle> newToggle) {
    if (oldToggle == this) OnDeselect();
    if (newToggle == this) OnSelect();
}

bool NarvoToggleGroup::Switch(Toggle newToggle) {
    const Toggle oldToggle = EnableToggle();
    // With listeners, even the selected toggle starts as allowed. If they agree, it gets
    // OnDeselect and then OnSelect.
    bool allowed = !OnHandle.Empty() || oldToggle != newToggle;
    OnHandle(oldToggle, newToggle, allowed);
    if (!allowed) return false;
    // Set before OnChanged, so listeners already see the new selection.
    _enableToggle = newToggle;
    OnChanged(oldToggle, newToggle);
    return true;
}

}  // namespace Narvo
