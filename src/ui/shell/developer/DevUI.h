#pragma once

#include <deque>
#include <span>
#include <string>

#include "ui/shell/GamePanel.h"

// The hidden commands that change the open career directly. They all read the one input field.
class DevUI : public GamePanel<> {
public:
    DevUI();

    // The field's number without its fraction; 20 for any other text.
    int GetInputInt() const;
    // 180 for a text that is no number.
    float GetInputFloat() const;
    std::string GetInputString() const { return InputText->GetText(); }

private:
    struct Command {
        const char* Button;
        void (DevUI::*Run)();  // null for a button that is only reserved
    };
    static std::span<const Command> Commands();

    void AddListeners() override;

    static void OnSuccess();
    void OnClose() { Close(); }

    void ChangeHP();
    void ChangeMoney();
    void ChangeFans();
    void ChangeGoodFeeling();
    void SetDate();
    void LeaveClub();
    void Injure();
    void ClearSeasonCd();
    void RaiseAbilities();
    void SetSalary();
    void FinishSkill();
    void PlayQuickly();
    void SetWinBuff();
    void SetDrawBuff();

    void ShowHonors();
    void ShowHonorNotice();
    void ShowClubTarget();

    void AddDiamonds();
    void ShowAdTest();
    void ShowAchievements();
    void ReportAchievement();
    void ShowLeaderboard();
    void ReportScore();
    void ReadBannerPlace();

    engine::Bound<engine::InputField> InputText{this, "InputText"};
    // One for each command, in their order.
    std::deque<engine::Bound<engine::Button>> _buttons;
};
