/*
 * Exercises the developer panels: commands that change a career, the code that creates test
 * careers, and the diagnostics text. Command and Accepts fill the input field and press the button
 * as a user would, and the tests read the result from User, the record manager or the screen. A
 * command that cannot read its input reports a failure, which TakeFailures counts, so the tests
 * also use that count to tell good input from bad.
 */
#include "engine/FrameLoop.h"
#include "framework/client/settings/Settings.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/save/RecordManager.h"
#include "support/AppTest.h"
#include "ui/shell/developer/DevUI.h"

using namespace engine;

namespace {

class DeveloperPanelsTest : public AppTest {
protected:
    void Command(const std::string& button, const std::string& input) {
        Part<InputField>("DevUI", "InputText").SetText(input);
        Tap("DevUI/" + button);
    }

    bool Accepts(const std::string& code) {
        Open("GMReviewUI");
        Part<InputField>("GMReviewUI", "InputText").SetText(code);
        Tap("GMReviewUI/okBtn");
        Game->Await([] { return !Shows("GMReviewUI"); }, "the answer");
        // The two answers must differ in being shown: exactly one of them is on screen, neither
        // both nor none.
        EXPECT_NE(ShowsText("success！"), ShowsText("Failure！"));
        return ShowsText("success！");
    }
};

TEST_F(DeveloperPanelsTest, CommandsReadTheFieldAndChangeTheCareer) {
    EnterCareer("money 100, hp 10");
    const User& user = User::Instance();
    Open("DevUI");
    Look("DevUI");
    // The sums build on each other from 100. Decimals are cut toward zero, so 2.9 adds 2 and -2.9
    // takes 2. Text that is no number adds 20, and a huge negative amount stops at 0.
    for (const auto& [input, money] : {std::pair{"2.9", 102}, {"-2.9", 100}, {"much", 120}, {"-1e99", 0}}) {
        Command("MoneyBtn", input);
        EXPECT_EQ(user.Money(), money) << input;
    }
    Command("HpBtn", "");
    EXPECT_EQ(user.HP(), 190);

    // One press leaves the level below 149 and the second brings it there, so the steps add up.
    Command("AbilityUpBtn", "");
    EXPECT_LT(user.AbilityManager->GetLevel(12), 149);
    Tap("AbilityUpBtn");
    EXPECT_EQ(user.AbilityManager->GetLevel(12), 149);

    Command("TimeBtn", "20270401");
    Command("TimeBtn", "tomorrow");
    Command("HonorBtn", "13,gold");
    // The unreadable date and the unreadable honor count one failure each, and the date stays
    // where the valid command put it.
    EXPECT_EQ(TakeFailures(), 2);
    EXPECT_EQ(GameTime::GetNowTimeDate(), "2027/04/01");
    Command("HonorBtn", "13,999");
    EXPECT_TRUE(ShowsText(": 999"));
    EXPECT_FALSE(Shows("HonorGetUI"));
}

TEST_F(DeveloperPanelsTest, EveryCommandRunsWithoutAFailure) {
    EnterCareer("advances 3");
    Game->OpenHub();
    Open("DevUI");
    for (const auto& button : Panel<DevUI>("DevUI").GetObject().GetComponentsInChildren<Button>(true)) {
        // Each round closes all panels at its end, so the panel is opened again before the next
        // button.
        Open("DevUI");
        const auto name = button->GetObject().Name();
        Part<InputField>("DevUI", "InputText")
            .SetText(name == "TimeBtn"    ? "20230420"
                     : name == "HonorBtn" ? "13"
                                          : "1");
        button->Tap();
        Game->Wait(0.2);
        // Taking the count after each button ties a failure to the command that caused it.
        EXPECT_EQ(TakeFailures(), 0) << name;
        CloseAllPanels();
    }
}

TEST_F(DeveloperPanelsTest, ATestCareerTakesTheCodeLoadedSettingsAndAFreeSlot) {
    Start();
    Open("GMReviewUI");
    Look("GMReviewUI");
    Narvo::Settings::Current().GmAccessCode = "slider7";
    // The code is right but the records have not been loaded yet, so it is refused.
    EXPECT_FALSE(Accepts("slider7"));

    FrameLoop::Await(GameManager::Instance().LoadRecordAsyncImpl(false));
    EXPECT_FALSE(Accepts("slider8"));
    Narvo::Settings::Current().GmAccessCode = "";
    // An empty setting turns the code off; it must not match an empty field.
    EXPECT_FALSE(Accepts(""));

    Narvo::Settings::Current().GmAccessCode = "slider7";
    // Each accepted code fills one of three slots, so the fourth attempt is refused even with the
    // right code. None of them enters a career, which is why User has no model yet.
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Accepts("slider7"));
    EXPECT_FALSE(Accepts("slider7"));
    EXPECT_EQ(RecordManager::Instance().GetRecords().size(), 3u);
    EXPECT_FALSE(User::Instance().Model);

    Play("tap \"Play\"\ntap \"Continue\"\nexpect MainUI\nexpect \"Next generation\"");
}

TEST_F(DeveloperPanelsTest, TheDiagnosticsKeepTheirHeightFromShowingToShowing) {
    EnterCareer();
    const auto show = [this] {
        Open("DebugUI");
        Look("DebugUI");
        EXPECT_TRUE(ShowsText("Major Version: 1"));
        // The space left under the text is measured at two showings. If the content grew each time
        // the panel opened, the second value would exceed the limit.
        const float spare = Part<ScrollView>("DebugUI", "content").Content().Height() -
                            Part<Text>("DebugUI", "content/Content/DescText").PreferredHeight();
        Tap("ConfirmButton");
        return spare;
    };
    EXPECT_LT(show(), 40);
    EXPECT_LT(show(), 40);
}

}  // namespace
