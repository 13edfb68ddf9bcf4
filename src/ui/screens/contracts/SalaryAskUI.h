#pragma once

#include <string>

#include "ui/shell/GamePanel.h"

// Says how a request for a raise is likely to go, and makes it.
class SalaryAskUI : public GamePanel<> {
public:
    // Of the average rating over ten games.
    static std::string GetUserPerformanceText(double performance);
    static std::string GetUserSuccessRatioText(int percentage);

private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnConfirm();

    engine::Bound<engine::Text> performanceText{this, "performanceText"};
    engine::Bound<engine::Text> successRatioText{this, "successRatioText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
