#pragma once

#include <string>

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/localization/LanguageArt.h"

// Presents the honors just earned, one after another, and pays each one's diamonds when it is put away.
class HonorGetUI : public GamePanel<HonorProperties> {
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    bool HasMore() const { return IdIndex < Properties->ids.size(); }
    void ShowNextHonor();
    void ShowHonor(int id);
    void ShowHonorDetail(const std::string& name, const std::string& backGroundName, const std::string& icon);
    void CheckRewardDiamond();
    // What the honor on show pays within its caps. When they are reached, it says so.
    int GetRewardDiamond() const;
    static int GetDayOfYear();

    void OnClose();
    void Credit(int reward);
    void OnCloseImpl();
    void AfterPocketing();
    void EnableButtons(bool enable);
    void Animate(std::string_view state) const;

    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> nameTextBackground{this, "nameTextBackground"};
    engine::Bound<engine::Image> honorImg{this, "honorImg"};
    engine::Bound<engine::Button> Bg{this, "Bg"};
    engine::Bound<engine::Button> DiamondBtn{this, "DiamondBtn"};
    engine::Bound<engine::Text> DiamondText{this, "DiamondText"};
    int CfgRewardDiamond = 0;
    int CfgRewardDailyMax = 0;
    int CfgRewardTotalMax = 0;
    int RewardDiamondScene = 0;
    // New for every honor shown, and empty while none is.
    std::string RewardOperationId;
    LanguageArt _art{this};
    engine::Tween sequence;
    // Of the next honor to show.
    std::size_t IdIndex = 0;
};
