#pragma once

#include <vector>

#include "engine/Signal.h"
#include "engine/ui/Color.h"
#include "engine/ui/templates/Fields.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

class Graphic;
class ToggleGroup;

// A control that is on or off. It joins the nearest group above it when it is created.
class Toggle : public Control {
public:
    bool IsOn() const { return _on; }
    // Notifies when that is a change; in a group, the toggle that was on is told first.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ptr<ToggleGroup> Group() const;
    void SetGroup(ToggleGroup* group);

    // Makes the object active only in that state.
    void ShowWhen(bool on, SceneObject& object);
    // Gives the graphic this colour while on, and the one it has now while off.
    void TintWhenOn(Graphic& graphic, Color color);

    void Tap() override { SetIsOn(!_on); }

    Signal<bool> OnValueChanged;

protected:
    void WhenCreated() override;

private:
    friend class ToggleGroup;

    struct Mark {
        Handle<SceneObject> Target;
        bool ShownWhen;
    };
    struct Tint {
        Handle<Graphic> Target;
        Color Off;
        Color On;
    };

    void Set(bool on, bool notify);
    void Change(bool on, bool notify);
    void ShowState();

    bool _on = false;
    Handle<ToggleGroup> _group;
    std::vector<Mark> _marks;
    std::vector<Tint> _tints;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Widget {
public:
    std::vector<Handle<Toggle>> Toggles() const;
    Ptr<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

    // Whether the toggle that is on may be switched off, leaving none.
    Setting<bool> AllowSwitchOff{this, "allowSwitchOff", false};

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace engine
