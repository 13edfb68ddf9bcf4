#pragma once

#include "engine/ui/Widgets.h"

// The card of a trainer for hire.
class PersonalTrainerBtn : public engine::Widget {
public:
    void SetData(int id);

private:
    void WhenEnabled() override { hireBtn->OnClick.Add({this, &PersonalTrainerBtn::OnHire}); }
    void WhenDisabled() override { hireBtn->OnClick.RemoveAllOf(this); }
    void OnHire();

    engine::Bound<engine::Image> icon{this, "icon"};
    engine::Bound<engine::Image> iconBack{this, "iconBack"};
    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> descText{this, "descText"};
    engine::Bound<engine::Text> costText{this, "costText"};
    engine::Bound<engine::Button> hireBtn{this, "hireBtn"};
    int trainerId = 0;
};
