#pragma once

#include "engine/ui/Widgets.h"

// A toggle that stands for one choice. While it is enabled, every change plays a sound and is reported on the bus.
class ChoiceToggle : public engine::Widget {
public:
    engine::Bound<engine::Toggle> toggle{this, "toggle"};

private:
    virtual void OnToggle(bool isOn) = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnChange(bool isOn);
};

// One portrait; posts "CreatePortraitSelect" when it is switched on.
class PortraitToggle : public ChoiceToggle {
public:
    void SetData(int portraitId);
    void SetColor(bool selected);

    int id = 0;

private:
    void OnToggle(bool isOn) override;

    engine::Bound<engine::Image> portrait{this, "portrait"};
};

// One field position; posts "CreateRoleSelect" at every change, the position switched on last.
class RoleCreateToggle : public ChoiceToggle {
public:
    // A row of the position table, or 0 for all positions.
    engine::Setting<int> roleId{this, "roleId", 0};

    // Sets the position's name and description, as the toggle does when it starts.
    void SetTexts();

private:
    void WhenStarted() override;
    void OnToggle(bool isOn) override;

    engine::Bound<engine::Text> roleText{this, "roleText"};
    engine::Bound<engine::Text> descriptionText{this, "descriptionText", engine::Need::Optional};
    // Shown only while this position is the chosen one. It may lie outside the toggle.
    engine::Bound<engine::SceneObject> caption{this, "caption", engine::Need::Optional};
};

// One language; posts "LanguageSelect" when it is switched on.
class LanguageToggle : public ChoiceToggle {
public:
    engine::Setting<int> Id{this, "Id", 0};

private:
    void WhenStarted() override;
    void OnToggle(bool isOn) override;

    engine::Bound<engine::Text> text{this, "text"};
};
