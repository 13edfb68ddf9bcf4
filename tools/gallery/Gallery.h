#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/widgets/Dropdown.h"

// A page with every widget and a list of a thousand rows, on which the screen layer is tried without the game.
class Gallery : public engine::Widget {
public:
    static constexpr int RowCount = 1000;

    static Gallery& Open();

    // Tells what was last tapped.
    engine::Bound<engine::Text> statusText{this, "statusText"};
    engine::Bound<engine::Image> staminaBar{this, "staminaBar"};
    engine::Bound<engine::Polygon> radar{this, "radar"};
    engine::Bound<engine::InputField> nameField{this, "nameField"};
    engine::Bound<engine::Dropdown> positionChoice{this, "positionChoice"};
    engine::Bound<engine::Toggle> soundSwitch{this, "soundSwitch"};
    engine::Bound<engine::Toggle> autoCheck{this, "autoCheck"};
    engine::BoundList<engine::Toggle> tabs{this, "tabs"};
    engine::Bound<engine::ScrollView> list{this, "list"};
    engine::Bound<engine::Button> backBtn{this, "backBtn"};
    engine::Bound<engine::Button> helpBtn{this, "helpBtn"};
    engine::Bound<engine::Button> lockedBtn{this, "lockedBtn"};
    engine::Bound<engine::Button> playBtn{this, "playBtn"};
    engine::Bound<engine::SceneObject> helpDialog{this, "helpDialog"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};

private:
    void WhenCreated() override;
};
