#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"

// An ability with the button that spends a share of a match's experience on it.
class AbilityLearnItem : public engine::Widget {
public:
    void SetData(int abilityId, const std::string& abilityName, int level, int curExp, int upExp);
    // Runs the bar up to the new values, round once for every level gained.
    void Refresh(int targetLevel, int targetExp, int upExp);
    int GetId() const { return id; }

    // Breaks a long name onto two lines.
    static std::string MakeAbilityName(const std::string& name);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnAdd();
    void OnTip();
    void InitFillAmount(int targetLevel, int targetExp, int upExp);
    void BeginRun();
    void EndRun(int level, float fill);
    void AppendFullBars(int levels, float secondsPerBar);
    void Blink();
    void Flash(float targetFill);
    void PopLevel();

    engine::Bound<engine::Text> abilityText{this, "abilityText"};
    engine::Bound<engine::Text> levelText{this, "levelText"};
    engine::Bound<engine::Image> progress{this, "progress"};
    // Its first child is the ring that spreads from a tap.
    engine::Bound<engine::Button> addBtn{this, "addBtn"};
    engine::Bound<engine::Button> tipBtn{this, "tipBtn"};
    engine::Bound<engine::Image> background{this, "background"};
    engine::Bound<engine::Image> backProcess{this, "backProcess"};
    engine::Bound<engine::Image> flash{this, "flash"};
    engine::Setting<float> progressTime{this, "progressTime", 0.35f};

    int id = 0;
    int lastLevel = 0;
    float lastFillAmount = 0;
    engine::Sequence _run;
    engine::Tween _blink;
};
