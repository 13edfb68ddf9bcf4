/*
 * Plays taps, drags, keys and driver commands against the gallery page and checks what its widgets
 * then report. Input goes in either straight through the pointer and key calls, or through a
 * driver that finds widgets by name or point. Frames matter in between: they bring the layout up
 * to date, carry a fling on and part one tap from the next. The last two tests read the driver's
 * answers, including its frame times.
 */
#include <algorithm>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "WidgetsTest.h"
#include "engine/Json.h"
#include "gallery/Gallery.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputTest : public WidgetsTest {
protected:
    // Members are initialised before this body runs, so the gallery is already open and this first
    // frame lays it out.
    InputTest() { Player.RunFrame(); }

    static Vec2 CenterOf(const Widget& widget) { return ScreenFromWorld.Apply(widget.GetRect().WorldPosition()); }

    Gallery& Page = Gallery::Open();
};

TEST_F(InputTest, AButtonAnswersOnlyWhileATapCanReachIt) {
    int taps = 0;
    Page.playBtn->OnClick.Add([&] { ++taps; });
    const Vec2 point = CenterOf(*Page.playBtn);
    auto& group = CanvasGroup::Of(Page.GetObject());
    // Each obstacle takes true to set it up and false to undo it, so that the next one starts from
    // a button that can be tapped.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { Page.playBtn->SetInteractable(!on); },
        [&](bool on) { Page.playBtn->SetEnabled(!on); },
        [&](bool on) { Page.helpDialog->SetActive(on); },
        [&](bool on) { group.SetInteractable(!on); },
        [&](bool on) { group.SetBlocksInput(!on); },
        [&](bool on) { Page.playBtn->GetRect().SetScale(on ? 0 : 1); },
        [&](bool on) { on ? Input::Suspend() : Input::Resume(); },
    };
    for (const auto& obstruct : obstacles) {
        taps = 0;
        obstruct(true);
        Player.Tap(point);
        // A tap by name must report that the button is out of reach, not quietly do nothing.
        EXPECT_TRUE(Player.Execute("tap playBtn").contains("error"));
        EXPECT_EQ(taps, 0);
        obstruct(false);
        Player.Tap(point);
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(InputTest, OneTapAFrameAndNoneAfterSlidingOff) {
    int taps = 0;
    Page.playBtn->OnClick.Add([&] { ++taps; });
    const Vec2 point = CenterOf(*Page.playBtn);
    Input::PressPointer(point);
    // The press began on the button, but the release lies off it, so there is no click.
    Input::ReleasePointer({5, 5});
    EXPECT_EQ(taps, 0);
    // No frame runs between these two taps, so the second is not counted.
    for (int i = 0; i < 2; ++i) {
        Input::PressPointer(point);
        Input::ReleasePointer(point);
    }
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, AGroupSwitchesTheOldToggleOffFirstAndKeepsOneOn) {
    std::vector<std::string> heard;
    for (const auto& tab : Page.tabs) {
        tab->OnValueChanged.Add(
            [&heard, tab](bool on) { heard.push_back(tab->GetObject().Name() + (on ? " on" : " off")); });
    }
    Player.Tap("Batting");
    Player.Tap("Batting");
    Page.tabs[2]->SetIsOn(true);
    // The second tap on Batting adds nothing, as a lit tab stays lit. Each change of tab reports
    // the old one going off before the new one comes on.
    EXPECT_THAT(heard, ElementsAre("Standings off", "Batting on", "Batting off", "Pitching on"));
    EXPECT_EQ(Page.tabs[1]->Label()->GetColor(), Theme::GetColor("muted"));
    EXPECT_EQ(Page.tabs[2]->Label()->GetColor(), Color::White);

    Player.Tap("soundSwitch");
    EXPECT_FALSE(Page.soundSwitch->IsOn());
}

TEST_F(InputTest, AFieldEditsWholeLettersWithinItsLimit) {
    Player.Tap("nameField");
    Player.Type("Zoë\n王");
    Input::PressKey(Key::Left);
    // The caret stands before the last letter, so this removes the ë, whole although it takes more
    // than one byte. The line break was never taken in.
    Input::PressKey(Key::Backspace);
    Input::Compose("ni");
    // Letters still being composed are shown at the caret, but are not yet part of the field's
    // text.
    EXPECT_EQ(Page.nameField->GetText(), "Zo王");
    EXPECT_EQ(Page.nameField->Child<Text>("Text").GetText(), "Zoni王");
    Player.Type("<b>x</b>123");
    // The tags count as plain letters. Two letters, eight for the tagged x, one digit and the last
    // letter make twelve, so 2 and 3 no longer fit.
    EXPECT_EQ(Page.nameField->GetText(), "Zo<b>x</b>1王");

    Player.Tap("autoCheck");
    EXPECT_TRUE(Player.Execute("type more").contains("error"));
}

TEST_F(InputTest, ADropdownOpensOverItsNeighbours) {
    Player.Tap("positionChoice");
    Player.Tap("Option#2");
    // Options are named from 1 and valued from 0. The tab checked next stays on, so the tap went
    // no further than the list.
    EXPECT_EQ(Page.positionChoice->Value(), 1);
    EXPECT_TRUE(Page.tabs[0]->IsOn());

    Player.Tap("positionChoice");
    // A tap outside closes the list and is used up by that: the help dialog must not open.
    Player.Tap(CenterOf(*Page.helpBtn));
    EXPECT_FALSE(Page.positionChoice->IsOpen());
    EXPECT_FALSE(Page.helpDialog->IsActiveSelf());
}

TEST_F(InputTest, ADragCancelsTheTapAndFlingsTheList) {
    Player.RunFrame();
    const std::string status = Page.statusText->GetText();
    Vec2 point = CenterOf(*Page.list);
    Input::PressPointer(point);
    for (int i = 0; i < 6; ++i) {
        point.Y -= 20;
        Input::MovePointer(point);
        Player.RunFrame();
    }
    Input::ReleasePointer(point);
    // Six moves of 20 make 120, and the list has followed the pointer all the way.
    EXPECT_NEAR(Page.list->Offset(), 120, 0.01);
    EXPECT_EQ(Page.statusText->GetText(), status);

    Player.Wait(3);
    // The list coasts on after the release, well past the 120 it was dragged, and has come to a
    // full stop within the three seconds.
    EXPECT_GT(Page.list->Offset(), 300);
    EXPECT_EQ(Page.list->Velocity(), 0);

    // Far more than the list holds, so it stops at its end, with the last row at the window's
    // lower edge.
    Player.Scroll(point, 1e6);
    const Box window = ScreenFromWorld.Apply(Page.list->Viewport().WorldBounds());
    Player.Tap(Vec2{point.X, window.Max.Y - 5});
    EXPECT_EQ(Page.statusText->GetText(), "Club 1000");
}

TEST_F(InputTest, TheDriverAnswersEachLineInWindowPixels) {
    Driver wide({1000, 640}, true);
    const auto buttons = wide.Look().at("buttons");
    const auto play = buttons.back();
    EXPECT_EQ(play.at("path"), "Gallery/playBtn");
    EXPECT_EQ(play.at("x"), 500);

    // Frames that draw something, to be timed.
    for (int frame = 0; frame < 8; ++frame) {
        Page.statusText->SetText(fmt::format("Frame {}", frame));
        wide.RunFrame();
    }
    // The three middle lines fail: a wait without a number, an unknown command and a folder that
    // is not there. Each still gets its own answer, and the look after them works.
    std::istringstream input(
        fmt::format("tap 500 {}\nwait soon\nfly\nshot /nowhere/x.png\nlook\n", play.at("y").get<int>()));
    std::stringstream output;
    wide.Serve(input, output);
    std::vector<Json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(ParseJson(line).value());
    ASSERT_EQ(answers.size(), 5u);
    for (const int failed : {1, 2, 3}) EXPECT_TRUE(answers[failed].contains("error"));
    EXPECT_THAT(ToJsonText(answers[4].at("texts")), testing::HasSubstr("Batter up"));
    // The slowest frames, slowest first, and the figures that the benchmarks sum up agree with one another.
    const Json& times = answers[4].at("frame_ms");
    EXPECT_GT(times.at("median"), 0);
    EXPECT_GE(times.at("p99"), times.at("median"));
    const Json& slowest = times.at("slowest");
    EXPECT_EQ(slowest.size(), 5u);
    EXPECT_EQ(slowest[0].at("ms"), times.at("max"));
    for (std::size_t i = 1; i < slowest.size(); ++i) EXPECT_GE(slowest[i - 1].at("ms"), slowest[i].at("ms")) << i;
    for (const auto& [panel, screen] : times.at("screens").items())
        EXPECT_LE(screen.at("max"), times.at("max")) << panel;
    // A bot's driver draws all the same, but keeps no times.
    Driver untimed({1000, 640}, true, false);
    untimed.RunFrame();
    EXPECT_FALSE(untimed.Look().contains("frame_ms"));
}

TEST_F(InputTest, TheDriverTimesAFrameFromTheTapThatItFollows) {
    // As the window delivers a tap inside its frame, what the tap does is that frame's time.
    using namespace std::chrono_literals;
    Driver timed({1000, 640}, true);
    // The first frame, which finds the fonts and draws the whole picture, is left out of the screens' figures.
    timed.RunFrame();
    Page.playBtn->OnClick.Add([&] {
        std::this_thread::sleep_for(30ms);
        // The changed text gives the frame something to draw, so that it is timed.
        Page.statusText->SetText("Tapped");
    });
    ASSERT_FALSE(timed.Execute("tap playBtn").contains("error"));
    const Json seen = timed.Look();
    double slowest = 0;
    // The largest over the panels, so the test need not know which one the frame was booked to.
    for (const auto& [panel, screen] : seen.at("frame_ms").at("screens").items())
        slowest = std::max(slowest, screen.at("max").get<double>());
    EXPECT_GE(slowest, 30);
}

}  // namespace
