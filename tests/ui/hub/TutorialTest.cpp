/*
 * Steps through the tutorial overlay by tapping a fixed point and reading the text shown. Each
 * test opens the overlay at the step it needs on top of a settled hub, so the steps do not depend
 * on one another. Waits are part of the checks, since a tap counts or not by its timing.
 */
#include "game/career/User.h"
#include "game/save/TutorialManager.h"
#include "support/AppTest.h"
#include "ui/shell/tutorial/TutorialProperties.h"

using TutorialEnums::TutorialId;

namespace {

class TutorialTest : public AppTest {
protected:
    void Begin(TutorialId step) {
        EnterCareer();
        Game->OpenHub();
        Game->Wait(1);
        OpenPanel("TutorialUI", TutorialProperties(step));
    }

    void TapAndWait(double seconds) {
        Game->Tap(engine::Vec2{360, 900});
        Game->Wait(seconds);
    }
};

TEST_F(TutorialTest, TapsCountOnceTheFrameIsOpenAndHalfASecondApart) {
    Begin(TutorialId::ClubEnter);
    Game->Wait(0.3);
    // Comes 0.3 seconds after opening, too early to count, so the first text stays.
    TapAndWait(3);
    EXPECT_TRUE(ShowsText("Welcome to pro ball"));

    TapAndWait(0.3);
    // Follows the last tap by 0.3 seconds and is ignored: two taps move on by one text.
    TapAndWait(3);
    EXPECT_TRUE(ShowsText("bigger clubs will call"));
    TapAndWait(3);
    EXPECT_TRUE(ShowsText("Opening day"));
}

TEST_F(TutorialTest, TagsInTheNameShowAsTyped) {
    Begin(TutorialId::GameStart);
    const std::string name = "<b>Al</b></color>";
    // Set after the overlay has opened, so the later text must use the new name. The unmatched
    // closing tag has to survive as well.
    User::Instance().SetName(name);
    Game->Wait(8);
    EXPECT_TRUE(TextAt("tutorialText").ends_with("summer. . . "));
    TapAndWait(8);
    EXPECT_TRUE(TextAt("tutorialText").starts_with("You are " + name + ", fifteen")) << TextAt("tutorialText");
}

TEST_F(TutorialTest, TheTrainStepLeadsToTheTrainTab) {
    Begin(TutorialId::Train);
    Game->Wait(1);
    // The step counts as done once it is shown, before its button is tapped.
    EXPECT_TRUE(TutorialManager::Instance().IsTutored(TutorialId::Train));
    Look("TutorialUI-train");
    Tap("trainGo/trainBtn");
    EXPECT_TRUE(Shows("TrainUI"));
    EXPECT_FALSE(Shows("TutorialUI") || Shows("MainUI"));
}

}  // namespace
