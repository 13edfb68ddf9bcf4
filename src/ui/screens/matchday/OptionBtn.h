#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widgets.h"

// One answer to a life event. A tap carries it out, and only then calls back.
class OptionBtn : public engine::Widget {
public:
    void SetData(int configId, const std::string& desc, std::function<void()> callback);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnClick();

    engine::Bound<engine::Text> btnText{this, "btnText"};
    engine::Bound<engine::Button> btn{this, "btn"};
    std::function<void()> cb;
    int _configId = 0;
};
