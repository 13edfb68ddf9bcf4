/*
 * Declares the panel that collects the choices for a new career in its own fields and widgets. The
 * role and portrait handlers take event arguments, while the button handlers take none. Register
 * is a coroutine, so creating the career can stretch over several frames while the panel stays on
 * screen.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/shell/GamePanel.h"
#include "ui/shell/account/CareerOpening.h"
#include "ui/shell/account/CreateProperties.h"
#include "ui/widgets/account/ChoiceToggles.h"
#include "ui/widgets/account/NationalToggleGroup.h"

// Player creation: a name, a portrait, a position and a country, for a fresh player or the heir of a retired one.
class CreateUI : public GamePanel<CreateProperties> {
private:
    static constexpr int portraitCount = 5;

    void WhenCreated() override;
    bool CanMakeAhead() const override;
    bool MakeAhead() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void InitPortraitScroll();
    void PresetChoices();
    void PresetFreshPlayer();
    void PresetHeir(const PlayerRebornData& data);
    void RdPortrait();

    void OnRoleSelect(const Narvo::EventArgs& args);
    void OnPortraitSelect(const Narvo::EventArgs& args);
    void OnRdUserName();
    void OnCreate();
    // Can suspend midway, so any field it reads after a suspension has the value of that later
    // moment.
    engine::Task<> Register();
    void OnReturn();

    // The strings name the nodes in the panel's template and must change together with them.
    engine::Bound<engine::Button> returnBtn{this, "returnBtn"};
    engine::Bound<engine::Button> createBtn{this, "createBtn"};
    engine::Bound<engine::Button> rdNameBtn{this, "rdNameBtn"};
    engine::Bound<engine::InputField> nameInputField{this, "nameInputField"};
    engine::Bound<engine::ToggleGroup> positionToggleGroup{this, "positionToggleGroup"};
    engine::BoundList<RoleCreateToggle> positionToggles{this, "positionToggles"};
    engine::Bound<NationalToggleGroup> nationalGroup{this, "nationalGroup"};
    engine::Bound<engine::ToggleGroup> portraitToggleGroup{this, "portraitToggleGroup"};
    engine::Bound<engine::ScrollView> portraitScroll{this, "portraitScroll"};
    engine::BoundTemplate portraitToggle{this, "portraitToggle"};

    // Role 1 and portrait 1 count as selected until something else is set.
    std::string username = "test";
    int selectedRoleId = 1;
    int selectedPortraitId = 1;

    // Starts empty and is filled at run time, unlike positionToggles, which are bound by name.
    std::vector<engine::Handle<PortraitToggle>> _portraits;
    bool _namesSetAhead = false;
    CareerOpening _opening;
};
