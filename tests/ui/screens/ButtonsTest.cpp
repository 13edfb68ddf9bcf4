#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/career/User.h"
#include "game/career/player/UserModel.h"
#include "game/config/CareerConstants.h"
#include "support/AppTest.h"

namespace {

// Every button that a screen shows does something a player can see: a panel comes or goes, or a text changes.
class ButtonsTest : public AppTest {
protected:
    using Seen = std::pair<std::vector<std::string>, std::vector<std::pair<std::string, std::string>>>;

    static Seen Now() {
        Sight sight = Sight::Take();
        Seen seen{std::move(sight.Panels), {}};
        for (auto& text : sight.Texts) seen.second.emplace_back(std::move(text.Path), std::move(text.Content));
        return seen;
    }

    static bool Offers(const std::string& path) {
        return std::ranges::any_of(Sight::Take().Buttons, [&](const auto& button) { return button.Path == path; });
    }

    // A tab that is already chosen rightly does nothing.
    static bool IsOnTab(const std::string& panel, const std::string& path) {
        const auto object =
            engine::FindChildObject(Panel<engine::Screen>(panel).GetObject(), path.substr(panel.size() + 1));
        const auto toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
        return toggle && toggle->IsOn();
    }

    // Opens the screen from the hub by these steps, and tries each of its buttons on a fresh opening, after `setUp`.
    // A tip that comes and goes counts, so the screen is looked at soon after the tap and again later.
    void EveryButtonActs(const std::string& panel, const std::string& steps, const std::function<void()>& setUp = {}) {
        const auto reopen = [&] {
            if (setUp) setUp();
            CloseAllPanels();
            Game->Wait(1);
            Game->OpenHub();
            Play(steps);
            Game->Wait(1.5);
        };
        reopen();
        ASSERT_TRUE(Shows(panel)) << panel;
        std::vector<std::string> buttons;
        for (const auto& button : Sight::Take().Buttons) {
            if (button.Path.starts_with(panel + "/")) buttons.push_back(button.Path);
        }
        EXPECT_FALSE(buttons.empty()) << panel;
        for (const auto& button : buttons) {
            reopen();
            // An earlier button may have changed the career so that this one is no longer offered.
            if (!Offers(button) || IsOnTab(panel, button)) continue;
            const Seen before = Now();
            Game->TapPath(button);
            Game->Wait(0.3);
            const Seen soon = Now();
            Game->Wait(1.5);
            EXPECT_TRUE(soon != before || Now() != before) << button << " does nothing";
        }
    }
};

TEST_F(ButtonsTest, EveryButtonBetweenMatchesActs) {
    EnterCareer("hp 10, injured, money 5000, diamonds 50");
    EveryButtonActs("TrainUI", "tap \"Train\"");
    EveryButtonActs("PersonalTrainerUI", "tap \"Train\"\ntap btnForPowerTrainer");
    EveryButtonActs("SkillTrainUI", "tap \"Train\"\ntap skillBtn");
    const auto tiredAndHurt = [] {
        User::Instance().SetHP(10);
        if (User::Instance().InjuredType() == InjuryType::NORMAL) User::Instance().Model->SetHurt();
    };
    EveryButtonActs("PowerRecoveryUI", "tap Player/powerBtn", tiredAndHurt);
    EveryButtonActs("TreatmentUI", "tap Player/treatBtn", tiredAndHurt);
    EveryButtonActs("ShopUI", "tap \"Shop\"");
    // Now with a supplement under way, which brings the restock and the upgrades.
    EveryButtonActs("ShopUI", "tap \"Shop\"");
    EveryButtonActs("AchievementUI", "tap \"Achievements\"");
    EveryButtonActs("UserUI", "tap \"Player\"");
    EveryButtonActs("PersonalSummaryUI", "tap \"Player\"\ntap \"Stats\"");
    EveryButtonActs("ClubUI", "tap \"Club\"");
    EveryButtonActs("ClubPlayerUI", "tap \"Club\"\ntap \"Roster\"");
    EveryButtonActs("LeagueRankUI", "tap \"Club\"\ntap \"Standings\"");
    EveryButtonActs("LeagueRankDataUI", "tap \"Club\"\ntap \"Leaders\"");
    EveryButtonActs("NextMatchUI", "tap \"Club\"\ntap \"All games\"");
}

TEST_F(ButtonsTest, EveryButtonOfTheOffSeasonActs) {
    EnterCareer("date 2023/12/22");
    EveryButtonActs("AdvocateUI", "tap \"Sponsors\"");
}

TEST_F(ButtonsTest, EveryButtonOfTheRequestsActs) {
    EnterCareer("in-form, settled");
    EveryButtonActs("SalaryAskUI", "tap \"Player\"\ntap \"Raise\"");
    EveryButtonActs("UserTransferUI", "tap \"Player\"\ntap \"Trade\"");
}

}  // namespace
