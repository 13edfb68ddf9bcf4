/*
 * Builds small templates, starts one effect on each and compares positions, scales, texts and
 * callbacks at chosen moments. Make stores the new object in root, and Part looks up children
 * below it, so Make has to come first in a test. Time moves only when the frame loop is run, which
 * lets a test look at the middle of an animation or cut it short. Several tests do just that, to
 * prove that an effect restores the layout and gives the input back.
 */
#include <gmock/gmock.h>

#include "engine/FrameLoop.h"
#include "engine/ui/animation/Animator.h"
#include "engine/ui/widgets/Dropdown.h"
#include "game/config/ConfigLoader.h"
#include "support/ScreenTest.h"
#include "ui/shell/dialogs/TipsUI.h"
#include "ui/widgets/effects/RedPointTrigger.h"
#include "ui/widgets/effects/ReverseFX.h"
#include "ui/widgets/effects/ShiftFX.h"
#include "ui/widgets/effects/SpeakFX.h"
#include "ui/widgets/effects/TextFX.h"
#include "ui/widgets/effects/TwinkleFX.h"
#include "ui/widgets/localization/GlobalizationUISelector.h"
#include "ui/widgets/utilities/AnimationUtil.h"
#include "ui/widgets/utilities/DropDownMaker.h"
#include "ui/widgets/utilities/ScreenUtil.h"

using namespace engine;

namespace {

class EffectsTest : public ScreenTest {
protected:
    template <class T = Rect>
    T& Make(std::string_view xml) {
        // Created inactive, so the whole tree exists before anything is enabled. A Panel stays
        // inactive, because Show is what opens a screen.
        root = Template::Parse(xml).InstantiateInactive(nullptr);
        root->SetActive(!xml.starts_with("<Panel"));
        // The root element itself must carry the requested component, as the result is
        // dereferenced unchecked.
        return *root->GetComponent<T>();
    }
    template <class T = Rect>
    T& Part(std::string_view path) {
        return FindChild<T>(*root, path);
    }
    // Four buttons, opened by the given transition.
    Screen& MakeWindow(const std::string& transition) {
        // WindowFX is bound to the buttons one by one, while the other transitions are given the
        // card as their panel. The doubled braces below come out of the formatting as {i}, which
        // Repeat then fills in.
        const std::string binding = transition == "WindowFX" ? R"(bind="buttons")" : "";
        return Make<Screen>(
            fmt::format(R"(<Panel class="Screen" transition="{0}" outTransition="ScaleAndFadeTransition">
            <{0} {1}/><Column name="Card"><Repeat count="4"><Button name="B{{i}}" {2} style="primary">Go</Button></Repeat></Column>
          </Panel>)",
                        transition, binding.empty() ? "" : R"(panel="Card")", binding));
    }
    void ExpectButtonsAtRest() {
        EXPECT_EQ(Part("Card").Scale(), (Vec2{1, 1}));
        // Includes inactive children, so a button left hidden fails the check and is not skipped.
        for (const auto& button : root->GetComponentsInChildren<Button>(true)) {
            EXPECT_TRUE(button->IsActiveSelf());
            EXPECT_EQ(button->GetRect().AnchoredPosition(), Vec2{});
            EXPECT_EQ(button->TargetImage()->Alpha(), 1);
            EXPECT_EQ(button->Label()->Alpha(), 1);
        }
    }

    Handle<SceneObject> root;
};

TEST_F(EffectsTest, TransitionsReportWhenTheirLastPartHasArrived) {
    // The seconds tell when the last part arrives. The checks fall 0.03 before and 0.09 after, so
    // for WindowFX at 0.57 and 0.69 seconds.
    for (const auto& [name, seconds] :
         {std::pair{"PopWindowFX", 0.45}, {"WindowFX", 0.6}, {"ScaleAndFadeTransition", 0.5}}) {
        Screen& screen = MakeWindow(name);
        int finished = 0;
        screen.InTransitionFinished.Add([&] { ++finished; });
        screen.Show();
        FrameLoop::RunFor(seconds - 0.03);
        EXPECT_EQ(finished, 0) << name;
        FrameLoop::RunFor(0.12);
        EXPECT_EQ(finished, 1) << name;

        screen.Hide();
        // All three share the same way out, which lasts half a second: halfway through, the scale
        // is 0.5. Once hidden, scale and alpha must be back at 1, or the next opening would begin
        // from the shrunken state.
        FrameLoop::RunFor(0.25);
        EXPECT_NEAR(Part("Card").Scale().X, 0.5, 0.01) << name;
        FrameLoop::RunFor(0.3);
        EXPECT_FALSE(root->IsActiveSelf());
        EXPECT_EQ(CanvasGroup::Of(*root).Alpha(), 1);
        ExpectButtonsAtRest();
    }
}

TEST_F(EffectsTest, AnInterruptedOpeningLeavesEverythingAtRest) {
    for (const char* name : {"PopWindowFX", "WindowFX", "ScaleAndFadeTransition"}) {
        SCOPED_TRACE(name);
        Screen& screen = MakeWindow(name);
        screen.InTransitionFinished.Add([] { ADD_FAILURE() << "An interrupted opening has not finished"; });
        // One cut comes early and one later in the opening. Hide(false) skips the way out, so
        // everything must be at rest at once, without another frame.
        for (const double seconds : {0.1, 0.27}) {
            screen.Show();
            FrameLoop::RunFor(seconds);
            screen.Hide(false);
            ExpectButtonsAtRest();
        }
        // A tween that was left running would move or fade something during this second.
        FrameLoop::RunFor(1);
        ExpectButtonsAtRest();
    }
}

TEST_F(EffectsTest, RowsSlideInOnceForEachEnablingAndHoldTheInput) {
    auto& shift =
        Make<ShiftFX>(R"(<Column><ShiftFX showTime="0.5"/><Box name="A" h="50"/><Box name="B" h="50"/></Column>)");
    shift.Show();
    // The rows start one screen width of 720 away, on alternating sides.
    EXPECT_EQ(Part("A").WorldPosition().X, -720);
    EXPECT_EQ(Part("B").WorldPosition().X, 720);
    // After 0.04 seconds the first row is moving and the second still waits, so the rows start one
    // after another.
    FrameLoop::RunFor(0.04);
    EXPECT_GT(Part("A").WorldPosition().X, -720);
    EXPECT_EQ(Part("B").WorldPosition().X, 720);
    EXPECT_TRUE(Input::IsSuspended());

    // Switching off in mid-slide and on again allows a new slide. The last Show below comes
    // without that and must neither move the rows nor suspend the input.
    shift.SetActive(false);
    shift.SetActive(true);
    shift.Show();
    FrameLoop::RunFor(0.6);
    shift.Show();
    EXPECT_EQ(Part("A").WorldPosition().X, 0);
    EXPECT_FALSE(Input::IsSuspended());
}

TEST_F(EffectsTest, AFlipThatIsCutShortGivesTheInputBack) {
    auto& flip = Make<ReverseFX>(R"(<Column class="ReverseFX"><Box name="A" h="50"/><Box name="B" h="50"/></Column>)");
    flip.Show();
    FrameLoop::RunFor(0.03);
    EXPECT_EQ(Part("B").Scale().Y, 0);
    // Disabling in mid-flip must undo both effects at once: the row squeezed to height 0 and the
    // suspended input.
    flip.SetActive(false);
    EXPECT_FALSE(Input::IsSuspended());
    EXPECT_EQ(Part("B").Scale().Y, 1);

    flip.SetActive(true);
    flip.Show();
    // Destroyed in mid-flip, with one frame to take effect. Otherwise the input would stay blocked
    // with nobody left to release it.
    root->Destroy();
    FrameLoop::RunFrames(1);
    EXPECT_FALSE(Input::IsSuspended());
}

TEST_F(EffectsTest, NumbersCountUpToExactlyTheirValue) {
    auto& count = Make<TextFX>(R"(<Text class="TextFX" haveSound="true">many</Text>)");
    Text& text = *root->GetComponent<Text>();
    // The text is no number, so this counts as one failure and leaves the text as it was.
    count.Show();
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(text.GetText(), "many");

    // Too long for a float, which would turn 123456789 into 123456792. The count must end on the
    // exact digits.
    text.SetText("123456789");
    count.Show();
    EXPECT_EQ(text.GetText(), "0");
    FrameLoop::RunFor(1);
    EXPECT_EQ(text.GetText(), "123456789");

    count.Init(13, 3);
    count.Show2();
    FrameLoop::RunFor(0.5);
    // Half a second in, both numbers are still on their way: 9 of 13, and 2 of the 3 in brackets.
    EXPECT_EQ(text.GetText(), "9(+2)");
    EXPECT_EQ(Heard->Channels[2], "experience_number");
    // Disabling must also stop the counting sound, which would otherwise play on without its
    // effect.
    count.SetActive(false);
    EXPECT_EQ(Heard->Channels[2], "");
}

TEST_F(EffectsTest, TypingWaitsAndThenCallsBack) {
    bool done = false;
    Make<SpeakFX>(R"(<Text class="SpeakFX">Play ball</Text>)").Play(1, 0.5f, [&] { done = true; });
    // Still inside the half-second wait, so nothing is typed. At 1.5 seconds, the sum of the two
    // times given, the text is complete.
    FrameLoop::RunFor(0.4);
    EXPECT_EQ(root->GetComponent<Text>()->GetText(), "");
    FrameLoop::RunFor(1.1);
    EXPECT_EQ(root->GetComponent<Text>()->GetText(), "Play ball");
    EXPECT_TRUE(done);
}

TEST_F(EffectsTest, TheRedDotWaitsForTheLastWindow) {
    auto& dot =
        Make<RedPointTrigger>(R"(<Box class="RedPointTrigger"><Animator><State name="RedPoint"/></Animator></Box>)");
    OpenPanel("TipsUI", TipProperties("Wait"));
    FrameLoop::RunFrames(2);
    // The toast is still open, so the animation must hold back. It is gone about 2.5 seconds after
    // it was opened, and the dot may play.
    dot.Play(true);
    FrameLoop::RunFor(1);
    EXPECT_EQ(root->GetComponent<Animator>()->CurrentState(), "");
    FrameLoop::RunFor(1.5);
    EXPECT_EQ(root->GetComponent<Animator>()->CurrentState(), "RedPoint");
}

TEST_F(EffectsTest, TheMarqueeRestsScrollsOutAndReturns) {
    Make(
        R"(<Box class="TrottingHorseLamp" mask="." w="400"><Text bind="content" overflow="true">A long line of news</Text></Box>)");
    // Measured anew at each call. The box is 400 wide and centred, so its left edge lies at -200.
    const auto left = [&] { return Part("content").WorldBounds().Min.X; };
    FrameLoop::RunFor(2);
    EXPECT_NEAR(left(), -200, 1);
    FrameLoop::RunFor(1);
    EXPECT_NEAR(left(), -300, 2);
    // The text moves 100 units a second and needs its width divided by 100 in seconds to leave.
    // One second of that is already spent, so this check falls one second into the next rest of
    // two.
    FrameLoop::RunFor(Part("content").Width() / 100);
    EXPECT_NEAR(left(), -200, 1);
}

TEST_F(EffectsTest, TheArrowBobsAndTheBreathPulses) {
    Make(R"(<Box><Box name="Arrow" y="5"/><Box name="Pulse" class="BreathFX"/></Box>)");
    AnimationUtil::Arrow(Part("Arrow"), 10, -10, 0.2f);
    // The offsets 10 and -10 count from the starting height of 5, giving 15 and -5. Each leg takes
    // 0.2 seconds, or 12 frames, and the fourth ends where the arrow began.
    for (const float y : {-5, 15, -5, 5}) {
        FrameLoop::RunFrames(12);
        EXPECT_NEAR(Part("Arrow").AnchoredPosition().Y, y, 0.01);
    }
    EXPECT_NEAR(Part("Pulse").Scale().X, 1.2, 0.01);
    // Disabling must put the scale back to 1, wherever the pulse was.
    Part<SceneObject>("Pulse").SetActive(false);
    FrameLoop::RunFrames(12);
    EXPECT_EQ(Part("Pulse").Scale().X, 1);
}

TEST_F(EffectsTest, ScreenShapesAtTheirLimits) {
    EXPECT_TRUE(ScreenUtil::IsNormal());
    // 1080 by 1920 is exactly 16 to 9, so this is one pixel short. For long screens the limit is a
    // ratio of 1.8, which itself does not count as long.
    EXPECT_FALSE(ScreenUtil::IsNormal({1080, 1919}));
    EXPECT_FALSE(ScreenUtil::IsLongScreen({1000, 1800}));
    EXPECT_TRUE(ScreenUtil::IsLongScreen({1000, 1801}));
}

TEST_F(EffectsTest, TextsAndChildrenFollowTheLanguage) {
    auto& selector = Make<Narvo::Globalization::GlobalizationUISelector>(R"(<Box class="GlobalizationUISelector">
        <Text name="Logo_en" class="GlobalizationTextFiller">$$1</Text>
        <Text name="Logo_kr" class="GlobalizationTextFiller" text="a&lt;br/&gt;b"/></Box>)");
    EXPECT_EQ(selector.GetUICompoment<Text>()->GetText(), "Dugout");
    EXPECT_FALSE(Part<Text>("Logo_kr").IsActiveSelf());
    // Hidden texts are filled as well. The escaped tag reaches the filler as text and becomes a
    // line break.
    EXPECT_EQ(Part<Text>("Logo_kr").GetText(), "a\nb");
}

TEST_F(EffectsTest, DropDownsAreFilledFromTheOptionsTable) {
    // The options come from this configuration, so it has to be loaded first.
    ConfigLoader::LoadEverything(202311);
    auto& dropdown = Make<Dropdown>("<Dropdown/>");
    DropDownMaker::SetData(dropdown, 1);
    EXPECT_EQ(dropdown.Options().at(2).Caption, "80 and up");
    EXPECT_EQ(dropdown.List().Height(), 174);
    EXPECT_EQ(DropDownMaker::GetOptionValueByType(2, 1), "80");
    // An index past the end or below zero yields an empty string instead of an error.
    EXPECT_EQ(DropDownMaker::GetOptionValueByType(2, 3), "");
    EXPECT_EQ(DropDownMaker::GetOptionValueByType(2, -1), "");
}

TEST_F(EffectsTest, ATwinkleBlinksThreeTimesAndEndsOpaque) {
    Make(R"(<Box><Text name="Date" alpha="0.5">04/08</Text></Box>)");
    const Text& date = Part<Text>("Date");
    bool done = false;
    TwinkleFX::DoTwinkle(*root, [&] { done = true; });
    int blinks = 0;
    for (int frame = 0; frame < 75; ++frame) {
        const bool wasLit = date.Alpha() > 0.2f;
        FrameLoop::RunFrame();
        // Counts a blink when the alpha falls from above 0.2 to 0.2 or less, so a dark phase of
        // several frames counts once.
        blinks += wasLit && date.Alpha() <= 0.2f;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_TRUE(done);
    // The text began at 0.5, so the twinkle ends fully opaque and does not return to the former
    // alpha.
    EXPECT_EQ(date.Alpha(), 1);
}

}  // namespace
