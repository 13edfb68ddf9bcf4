#pragma once

#include "ui/shell/GamePanel.h"

// The new weekly salary, or 0 when the raise was refused.
struct UserSalaryResultProperties : engine::ScreenProperties {
    explicit UserSalaryResultProperties(int result) : success(result > 0), salary(result) {}

    bool success;
    int salary;
};

// The club's answer to a request for a raise.
class UserSalaryResultUI : public GamePanel<UserSalaryResultProperties> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::SceneObject> successGo{this, "successGo"};
    engine::Bound<engine::Text> salaryText{this, "salaryText"};
    engine::Bound<engine::SceneObject> failGo{this, "failGo"};
    engine::Bound<engine::Text> SuccessTips{this, "SuccessTips"};
    engine::Bound<engine::Text> FailTips{this, "FailTips"};
};
