/*
 * Opens the shell's dialogs through the screen controller, taps them by path and judges them by
 * what is left: the panels still listed, the notes made by callbacks, and texts, sounds or log
 * lines. Ask opens a confirmation dialog whose callbacks append to events, then lets one second
 * pass so that it can be tapped. Closing takes frames as well, so a test runs the frame loop
 * between a tap and the check of its outcome. The notes pile up within one test, and each test
 * starts with an empty list.
 */
#include <gmock/gmock.h>

#include "support/ScreenTest.h"
#include "ui/shell/UIScreenHost.h"
#include "ui/shell/dialogs/NetworkDelayUI.h"
#include "ui/shell/dialogs/ScreenCurtainUI.h"
#include "ui/shell/dialogs/SecondaryConfirmationUI.h"
#include "ui/shell/dialogs/TipsUI.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DialogsTest : public ScreenTest {
protected:
    using Type = SecondaryConfirmationProperties::Type;

    // The callback keeps the bare pointer and the fixture's address, so pass a string literal and
    // don't let the callback outlive the test.
    std::function<void()> Note(const char* event) {
        return [this, event] { events.emplace_back(event); };
    }
    // Without the cancel action the property stays an empty function, which the dialog must not
    // call.
    void Ask(Type type, bool withCancelAction = true) {
        SecondaryConfirmationProperties question;
        question.type = type;
        question.confirmAction = Note("confirm");
        if (withCancelAction) question.cancelAction = Note("cancel");
        OpenPanel("SecondaryConfirmationUI", question);
        FrameLoop::RunFor(1);
    }

    std::vector<std::string> events;
};

TEST_F(DialogsTest, AnAnswerRunsOnceAfterTheDialogIsGone) {
    Ask(Type::NoCancel);
    EXPECT_FALSE(Find("SecondaryConfirmationUI/cancelBtn").IsActiveSelf());
    Tap("SecondaryConfirmationUI/confirmBtn2");
    // The second tap falls into the closing. It must add neither a second answer nor a second
    // click sound, and the answer itself has to wait for later frames.
    Tap("SecondaryConfirmationUI/confirmBtn2");
    EXPECT_THAT(events, IsEmpty());
    FrameLoop::RunFor(1);
    EXPECT_THAT(events, ElementsAre("confirm"));
    EXPECT_THAT(Panels(), IsEmpty());
    EXPECT_THAT(Heard->Played, ElementsAre("panel_popup", "normal_btn_click"));
}

TEST_F(DialogsTest, CancellingAndBeingClosedFromOutside) {
    // There is no cancel action here, so the tap on the cancel button must simply close the
    // dialog.
    Ask(Type::Normal, false);
    Tap("SecondaryConfirmationUI/cancelBtn");
    FrameLoop::RunFor(1);
    Ask(Type::Normal);
    // Closing from outside is no answer: the cancel action is set this time, yet nothing may be
    // noted.
    CloseAllPanels();
    FrameLoop::RunFor(1);
    EXPECT_THAT(events, IsEmpty());
    Ask(Type::Normal);
    // The close button, unlike a closing from outside, counts as cancelling.
    Tap("SecondaryConfirmationUI/closeBtn");
    FrameLoop::RunFor(1);
    EXPECT_THAT(events, ElementsAre("cancel"));
}

TEST_F(DialogsTest, ANewQuestionWhileClosingKeepsTheOldAnswer) {
    Ask(Type::Normal);
    Tap("SecondaryConfirmationUI/confirmBtn");
    // No frame has run since the tap, so the old dialog is still closing. Its answer must survive
    // the new properties, which carry no callbacks, and the reopened panel must end up listed and
    // fully opaque.
    OpenPanel("SecondaryConfirmationUI", SecondaryConfirmationProperties());
    FrameLoop::RunFor(1);
    EXPECT_THAT(events, ElementsAre("confirm"));
    EXPECT_THAT(Panels(), ElementsAre("SecondaryConfirmationUI"));
    EXPECT_EQ(Find<CanvasGroup>("SecondaryConfirmationUI").Alpha(), 1);
}

TEST_F(DialogsTest, ANewerToastGetsItsWholeTimeWheneverItComes) {
    // At 60 frames a second, 40 frames are 0.67 seconds, well inside the first toast's time, while
    // 118 to 127 frames are 1.97 to 2.12 seconds, around its end. If the first toast's timer went
    // on, the second would vanish early: 0.67 + 1.75 is already 2.42 seconds.
    for (const int frames : {40, 118, 125, 126, 127}) {
        OpenPanel("TipsUI", TipProperties("first"));
        FrameLoop::RunFrames(frames);
        OpenPanel("TipsUI", TipProperties("second", -5));
        FrameLoop::RunFor(1.75);
        ASSERT_THAT(Panels(), ElementsAre("TipsUI")) << frames;
        EXPECT_EQ(Find<Rect>("TipsUI").AnchoredPosition().Y, 0);
        EXPECT_FALSE(Find("TipsUI/background/messageText").IsActiveSelf());
        EXPECT_EQ(Find<Text>("TipsUI/background/tipObject/messageText2").GetText(), "-5");
        FrameLoop::RunFor(0.5);
        EXPECT_THAT(Panels(), IsEmpty());
    }
}

TEST_F(DialogsTest, TheSpinnerCoversDialogsAndYieldsOnlyAfterTenSecondsIfAllowed) {
    OpenPanel("NetworkDelayUI", NetworkDelayProperties(false, false));
    Ask(Type::Normal);
    FrameLoop::RunFor(10);
    // The spinner was opened first but is listed last, above the dialog, so this tap must not
    // reach the confirm button, even after ten seconds.
    Tap("SecondaryConfirmationUI/confirmBtn");
    FrameLoop::RunFor(1);
    EXPECT_THAT(Panels(), ElementsAre("SecondaryConfirmationUI", "NetworkDelayUI"));

    UIScreenHost().ShowSpinnerText("40%");
    EXPECT_TRUE(Find("NetworkDelayUI/processingTextGo").IsActiveInHierarchy());
    EXPECT_EQ(Find<Text>("NetworkDelayUI/processingTextGo").GetText(), "40%");

    // Reopening the spinner with leave to yield starts a new count. About 12 seconds have passed
    // since the first opening, yet the tap at 9.5 seconds is refused and the one at 10.5 is taken.
    OpenPanel("NetworkDelayUI", NetworkDelayProperties(false, true));
    FrameLoop::RunFor(9.5);
    Tap("NetworkDelayUI/btn");
    EXPECT_TRUE(UIController::Instance().IsPanelShow("NetworkDelayUI"));
    FrameLoop::RunFor(1);
    Tap("NetworkDelayUI/btn");
    EXPECT_THAT(Panels(), ElementsAre("SecondaryConfirmationUI"));
}

TEST_F(DialogsTest, TheCurtainClosesAndOpensAroundItsMiddleCallback) {
    OpenPanel("ScreenCurtainUI", ScreenCurtainProperties(Note("start"), Note("medium"), Note("end")));
    FrameLoop::RunFor(0.7);
    EXPECT_THAT(events, ElementsAre("start", "medium"));
    // Radius 0 means the circle is fully closed once the middle callback has run.
    EXPECT_EQ(Find<Image>("ScreenCurtainUI/circle").GetMaterial().Radius, 0);
    FrameLoop::RunFor(0.8);
    EXPECT_THAT(events, ElementsAre("start", "medium", "end"));
    EXPECT_THAT(Panels(), IsEmpty());
}

TEST_F(DialogsTest, TheHostReportsTheBannerAndSurvivesBadRequests) {
    std::vector<bool> banner;
    Narvo::EventManager::Instance().Register(
        "CheckBanner", [&](const Narvo::EventArgs& args) { banner.push_back(args.Get<bool>(0)); });
    ClosePanel("NeverMade");
    OpenPanel("NoSuchUI");
    OpenPanel("WarningUI", TipProperties("wrong kind"));
    OpenPanel("TipsUI", TipProperties("a window"));
    FrameLoop::RunFor(0.5);
    // Two of the four requests above count as failures. The mismatched properties also leave a log
    // line naming both types.
    EXPECT_EQ(TakeFailures(), 2);
    EXPECT_EQ(Logged("WarningUI takes WarningUIProperties, not TipProperties"), 1);
    EXPECT_FALSE(UIController::Instance().GetScreenById("TipsUI"));

    OpenPanel("WarningUI");
    FrameLoop::RunFor(1);
    Tap("WarningUI/confirmBtn");
    FrameLoop::RunFor(1);
    // The handler has listened since before the first request, so an extra report from a refused
    // opening would show up here.
    EXPECT_THAT(banner, ElementsAre(true, false, true));
}

}  // namespace
