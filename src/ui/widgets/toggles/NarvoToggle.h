#pragma once

#include <ranges>

#include "engine/Signal.h"
#include "engine/ui/widgets/Button.h"

namespace Narvo {

class NarvoToggleGroup;

// Makes the button on its object one choice of the group on its parent. While disabled it neither switches the group
// nor hears of switches.
class NarvoToggle : public engine::Widget {
public:
    bool IsSelected();
    engine::Ptr<NarvoToggleGroup> Group();
    engine::Ptr<engine::Button> Btn();
    // -1 when it is not among its group's children.
    int Index();

    engine::Signal<> OnSelect;
    engine::Signal<> OnDeselect;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnClick();
    void OnChanged(engine::Ptr<NarvoToggle> oldToggle, engine::Ptr<NarvoToggle> newToggle);

    engine::Handle<NarvoToggleGroup> _group;
    engine::Handle<engine::Button> _btn;
};

// A radio group of the toggles on its children: at most one is selected.
class NarvoToggleGroup : public engine::Widget {
public:
    using Toggle = engine::Ptr<NarvoToggle>;

    int Count() const { return GetObject().ChildCount(); }
    // One for each child; null for a child without a toggle.
    auto Toggles() const {
        return std::views::iota(0, Count()) | std::views::transform([this](int index) { return IndexOf(index); });
    }
    Toggle IndexOf(int index) const { return GetObject().Child(index).GetComponent<NarvoToggle>(); }

    Toggle EnableToggle() const { return _enableToggle.Get(); }
    // -1 while nothing is selected.
    int Index() const { return _enableToggle ? _enableToggle->Index() : -1; }

    // These three select without asking or telling anybody.
    void SetIndex(int index) { Init(index); }
    void Init(int index) { Init(IndexOf(index)); }
    void Init(Toggle enableToggle) { _enableToggle = enableToggle; }

    // False when OnHandle refuses or, with nobody to ask, when the toggle is selected already.
    bool Switch(Toggle newToggle);
    bool Switch(int index) { return Switch(IndexOf(index)); }

    // Both take the old and the new toggle. OnHandle's listeners answer in the third argument, and the last one counts.
    engine::Signal<Toggle, Toggle, bool&> OnHandle;
    engine::Signal<Toggle, Toggle> OnChanged;

private:
    engine::Handle<NarvoToggle> _enableToggle;
};

}  // namespace Narvo
