#include "engine/ui/panels/ScreenFrame.h"

#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/ui/Input.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/panels/Transition.h"
#include "engine/ui/templates/ComponentRegistry.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "support/EngineTest.h"
#include "support/TemplateFolder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> events;

struct Score : ScreenProperties {
    int Runs = 0;
};

class NotingScreen : public ScreenWith<Score> {
public:
    Signal<> Ping;

private:
    void WhenCreated() override {
        events.emplace_back("created");
        InTransitionFinished.Add([] { events.emplace_back("in"); });
        OutTransitionFinished.Add([] { events.emplace_back("out"); });
    }
    void AddListeners() override {
        events.emplace_back("add");
        Listen(Ping, [] { events.emplace_back("ping"); });
    }
    void RemoveListeners() override { events.emplace_back("remove"); }
    void OnPropertiesSet() override { events.push_back("set " + std::to_string(Properties->Runs)); }
    void WhileHiding() override { events.emplace_back("hiding"); }
};

// Makes three parts ahead, noting the frame of each.
class PartsScreen : public Screen {
public:
    std::vector<std::int64_t> Parts;

private:
    bool MakeAhead() override {
        Parts.push_back(Clock::FrameCount());
        return Parts.size() < 3;
    }
};

// Makes its parts once what they need has loaded.
class LoadingPartsScreen : public PartsScreen {
public:
    static inline bool Loaded = false;

private:
    bool CanMakeAhead() const override { return Loaded; }
};

struct Badge : ScreenProperties {
    std::string Club;
};

// Shows its record's badge: when shown, and when readied ahead of a showing.
class BadgeScreen : public ScreenWith<Badge> {
private:
    void OnPropertiesSet() override {
        events.push_back("set " + Properties->Club);
        ShowAhead();
    }
    void ShowAhead() override {
        if (!Properties->Club.empty())
            GetObject().GetComponentInChildren<Image>()->SetSprite("Sprites/ClubIcon/" + Properties->Club);
    }
};

// Calls back after a second, even when it was interrupted.
class SlowTransition : public Transition {
    void Animate(Rect&, Callback callWhenFinished) override { Tweens::After(*this, 1, callWhenFinished); }
};

class ScreenFrameTest : public EngineTest {
protected:
    ScreenFrameTest() {
        ComponentRegistry::Register<NotingScreen, PartsScreen, LoadingPartsScreen, BadgeScreen, SlowTransition>();
    }

    void Define(const std::string& id, const std::string& attributes = "") const {
        templates.Add("Panels/" + id, R"(<Panel class="NotingScreen" )" + attributes + "/>");
    }

    TemplateFolder templates;
    ScreenFrame& frame = SceneObject::Create("Frame").AddComponent<ScreenFrame>();
};

TEST_F(ScreenFrameTest, HooksRunInOrderAndListenersLastOneVisiblePeriod) {
    Define("A");
    const auto score = std::make_shared<Score>();
    score->Runs = 3;
    frame.Show("A", score);
    frame.Show("A");
    auto& screen = dynamic_cast<NotingScreen&>(*frame.Find("A"));
    screen.Ping();
    frame.Hide("A");
    frame.Hide("A");
    screen.Ping();
    EXPECT_THAT(events, ElementsAre("created", "set 3", "add", "in", "set 3", "in", "ping", "remove", "out", "hiding"));
}

TEST_F(ScreenFrameTest, ShowingWhileClosingFinishesTheCloseFirst) {
    Define("A", R"(transition="SlowTransition" outTransition="SlowTransition")");
    frame.Show("A");
    FrameLoop::RunFor(0.2);
    events.clear();
    frame.Hide("A");
    FrameLoop::RunFor(0.2);
    EXPECT_THAT(frame.IdsOnDisplay(), ElementsAre("A"));
    frame.Show("A");
    FrameLoop::RunFor(2);
    EXPECT_THAT(events, ElementsAre("remove", "hiding", "out", "set 0", "add", "in"));
    EXPECT_TRUE(frame.Find("A")->IsVisible());
}

TEST_F(ScreenFrameTest, LayersOutrankTheOrderOfShowing) {
    Define("Tutorial", R"(layer="tutorial")");
    Define("Tab", R"(layer="tab")");
    Define("A");
    Define("B");
    for (const char* id : {"Tutorial", "A", "B", "Tab", "A"}) frame.Show(id);
    EXPECT_THAT(frame.IdsOnDisplay(), ElementsAre("Tab", "B", "A", "Tutorial"));
    EXPECT_TRUE(frame.Find("A")->GetRect().BlocksInput);
    EXPECT_FALSE(frame.Find("Tab")->GetRect().BlocksInput);
}

TEST_F(ScreenFrameTest, ACoveredWindowComesBackUnlessItWasClosedMeanwhile) {
    Define("Toast", R"(layer="toast")");
    for (const char* id : {"A", "B", "C"}) {
        Define(id, R"(layer="window")");
        frame.Show(id);
    }
    frame.Show("Toast");
    EXPECT_THAT(frame.IdsOnDisplay(), ElementsAre("C", "Toast"));
    frame.Hide("Toast");
    frame.Hide("B");
    frame.Find("C")->Hide();
    EXPECT_THAT(frame.IdsOnDisplay(), ElementsAre("A"));
    frame.Show("B");
    frame.HideAll();
    EXPECT_THAT(frame.IdsOnDisplay(), ElementsAre());
}

// Making a screen ahead waits until no screen has shown, hidden or moved for a while, and makes one a frame; one made
// on demand meanwhile is only handed over. A screen whose template is still unread takes a frame to read it first.
TEST_F(ScreenFrameTest, ScreensAreMadeAheadOneAFrameOnceTheScreensStandStill) {
    Define("A", R"(transition="SlowTransition")");
    for (const char* id : {"B", "C", "D"}) Define(id);
    std::vector<std::pair<std::string, std::int64_t>> made;
    frame.Show("A");
    for (const char* id : {"B", "C", "D"}) {
        frame.RegisterLater(id, [&made](Screen& screen) { made.emplace_back(screen.ScreenId(), Clock::FrameCount()); });
    }
    FrameLoop::RunFor(1.2);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(frame.Find("B"));
    frame.Show("C");
    const auto shown = Clock::FrameCount();
    FrameLoop::RunFor(3);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].first, "B");
    EXPECT_GE(made[0].second - shown, 30);
    EXPECT_EQ(made[1].first, "C");
    EXPECT_EQ(made[2].first, "D");
    EXPECT_EQ(made[1].second, made[0].second);
    EXPECT_EQ(made[2].second, made[0].second + 2);
    EXPECT_THAT(frame.IdsOnDisplay(), ElementsAre("A", "C"));
}

// A screen made ahead then makes its parts, a part a frame while the screens stand still, until it has none left; one
// that is showing makes none.
TEST_F(ScreenFrameTest, AScreenMadeAheadMakesItsPartsAPartAFrame) {
    for (const char* id : {"P", "Q"}) templates.Add(std::string("Panels/") + id, R"(<Panel class="PartsScreen"/>)");
    std::int64_t made = 0;
    frame.RegisterLater("P", [&made](Screen&) { made = Clock::FrameCount(); });
    frame.Show("Q");
    FrameLoop::RunFor(3);
    const auto& parts = dynamic_cast<PartsScreen&>(*frame.Find("P")).Parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_GT(parts[0], made);
    EXPECT_EQ(parts[1], parts[0] + 1);
    EXPECT_EQ(parts[2], parts[1] + 1);
    EXPECT_TRUE(dynamic_cast<PartsScreen&>(*frame.Find("Q")).Parts.empty());
}

// The screens that one on show may open, and those readied, make their parts before those made earlier, as they may be
// wanted next.
TEST_F(ScreenFrameTest, TheScreensLikelyToShowSoonMakeTheirPartsFirst) {
    for (const char* id : {"Old", "Next", "Soon"})
        templates.Add(std::string("Panels/") + id, R"(<Panel class="PartsScreen"/>)");
    Define("Menu", R"(prepares="Next")");
    frame.Register("Old");
    frame.Show("Menu");
    frame.ReadyLater("Soon");
    FrameLoop::RunFor(3);
    const auto parts = [this](const char* id) { return dynamic_cast<PartsScreen&>(*frame.Find(id)).Parts; };
    ASSERT_EQ(parts("Old").size(), 3u);
    ASSERT_EQ(parts("Next").size(), 3u);
    ASSERT_EQ(parts("Soon").size(), 3u);
    EXPECT_LT(parts("Next").back(), parts("Old").front());
    EXPECT_LT(parts("Soon").back(), parts("Old").front());
}

// A screen whose parts need what is still loading leaves the turn to the others, and makes them once it has loaded.
TEST_F(ScreenFrameTest, AScreenWaitingForWhatItsPartsNeedLeavesTheTurnToTheOthers) {
    templates.Add("Panels/Loading", R"(<Panel class="LoadingPartsScreen"/>)");
    templates.Add("Panels/Next", R"(<Panel class="PartsScreen"/>)");
    Define("Menu", R"(prepares="Loading Next")");
    LoadingPartsScreen::Loaded = false;
    frame.Show("Menu");
    FrameLoop::RunFor(3);
    const auto parts = [this](const char* id) { return dynamic_cast<PartsScreen&>(*frame.Find(id)).Parts; };
    EXPECT_TRUE(parts("Loading").empty());
    EXPECT_EQ(parts("Next").size(), 3u);
    LoadingPartsScreen::Loaded = true;
    FrameLoop::RunFor(0.5);
    EXPECT_EQ(parts("Loading").size(), 3u);
}

// The two frames after a tap draw what it set off, and make nothing ahead; the next quiet frame reads the template, and
// the one after makes the screen.
TEST_F(ScreenFrameTest, NothingIsMadeAheadJustAfterATap) {
    templates.Add("Panels/Pad", R"(<Panel class="NotingScreen"><Button w="300" h="300"/></Panel>)");
    Define("Later");
    frame.Show("Pad");
    FrameLoop::RunFor(1);
    const Widget& button = *frame.Find("Pad")->GetObject().GetComponentInChildren<Button>();
    const Vec2 point = ScreenFromWorld.Apply(button.GetRect().WorldBounds().Center());
    std::int64_t made = 0;
    frame.RegisterLater("Later", [&made](Screen&) { made = Clock::FrameCount(); });
    for (int frames = 0; frames < 40; ++frames) {
        Input::PressPointer(point);
        Input::ReleasePointer(point);
        FrameLoop::RunFrame();
    }
    EXPECT_EQ(made, 0);
    const std::int64_t tapped = Input::LastTapFrame();
    EXPECT_EQ(tapped, Clock::FrameCount() - 1);
    FrameLoop::RunFor(1);
    EXPECT_EQ(made, tapped + 4);
}

// While a screen shows, the screens it may open are made and listed for drawing ahead, with the pictures that they
// show when they open; once it hides, they are no longer listed.
TEST_F(ScreenFrameTest, AScreenPreparesThoseItMayOpen) {
    Define("Start", R"(prepares="Card")");
    templates.Add("Panels/Card", R"(<Panel class="NotingScreen"><Column padding="40">
        <Image w="300" h="200" sprite="Sprites/WindowIcon"/><Text>Signed</Text></Column></Panel>)");
    const auto pictures = [](const std::vector<DrawItem>& items) {
        std::vector<std::pair<Figure, Vec2>> found;
        for (const DrawItem& item : items) {
            if (std::holds_alternative<figures::Picture>(item.What)) found.emplace_back(item.What, item.Size);
        }
        return found;
    };
    EXPECT_TRUE(DisplayList::CaptureAhead().empty());
    frame.Show("Start");
    EXPECT_FALSE(frame.Find("Card"));
    FrameLoop::RunFor(1);
    ASSERT_TRUE(frame.Find("Card"));
    const auto ahead = pictures(DisplayList::CaptureAhead());
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_TRUE(DisplayList::Capture().Texts().empty());

    frame.Show("Card");
    FrameLoop::RunFor(1);
    EXPECT_EQ(pictures(DisplayList::Capture().Items()), ahead);
    EXPECT_TRUE(pictures(DisplayList::CaptureAhead()).empty());
    frame.Hide("Card");
    frame.Hide("Start");
    FrameLoop::RunFor(1);
    EXPECT_TRUE(DisplayList::CaptureAhead().empty());
}

// A screen readied for its showing is made in a quiet frame, shows its record there and is drawn ahead, with none of
// its showing's hooks, until it shows; a record of the wrong type leaves it as it was.
TEST_F(ScreenFrameTest, AScreenReadiedForItsShowingIsDrawnAheadWithItsRecord) {
    templates.Add("Panels/Signing", R"(<Panel class="BadgeScreen"><Image w="300" h="300"/></Panel>)");
    const auto sprites = [](const std::vector<DrawItem>& items) {
        std::vector<std::string> found;
        for (const DrawItem& item : items) {
            if (const auto* picture = std::get_if<figures::Picture>(&item.What)) found.push_back(picture->Source->Name);
        }
        return found;
    };
    const auto club = [](std::string id) {
        auto badge = std::make_shared<Badge>();
        badge->Club = std::move(id);
        return badge;
    };
    frame.ReadyLater("Signing", club("101101"));
    EXPECT_FALSE(frame.Find("Signing"));
    FrameLoop::RunFor(1);
    ASSERT_TRUE(frame.Find("Signing"));
    EXPECT_THAT(sprites(DisplayList::CaptureAhead()), ElementsAre("Sprites/ClubIcon/101101"));
    EXPECT_TRUE(events.empty());

    // Made already, it is readied at once; a record of another type leaves it as it was.
    frame.ReadyLater("Signing", club("101102"));
    EXPECT_THAT(sprites(DisplayList::CaptureAhead()), ElementsAre("Sprites/ClubIcon/101102"));
    frame.ReadyLater("Signing", std::make_shared<Score>());
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_THAT(sprites(DisplayList::CaptureAhead()), ElementsAre("Sprites/ClubIcon/101102"));

    frame.Show("Signing");
    EXPECT_THAT(events, ElementsAre("set 101102"));
    frame.Hide("Signing");
    FrameLoop::RunFor(1);
    EXPECT_TRUE(DisplayList::CaptureAhead().empty());
}

// Readying ends with the showing or when it is called off, also when the screen shows before it is made; it neither
// takes a record from a screen that is still closing nor ends what a screen that shows prepares.
TEST_F(ScreenFrameTest, ReadyingEndsWithTheShowingAndLeavesWhatIsPreparedAlone) {
    templates.Add("Panels/Signing", R"(<Panel class="BadgeScreen" outTransition="SlowTransition"><Image w="300"
        h="300"/></Panel>)");
    Define("Hub", R"(prepares="Signing")");
    const auto club = [](std::string id) {
        auto badge = std::make_shared<Badge>();
        badge->Club = std::move(id);
        return badge;
    };
    const auto listed = [] { return !DisplayList::CaptureAhead().empty(); };

    // Shown before its quiet frame came.
    frame.ReadyLater("Signing", club("101101"));
    frame.Show("Signing", club("101101"));
    frame.Hide("Signing");
    FrameLoop::RunFor(0.5);
    frame.ReadyLater("Signing", club("101102"));
    const Image& badge = *frame.Find("Signing")->GetObject().GetComponentInChildren<Image>(true);
    EXPECT_EQ(badge.GetSprite()->Name, "Sprites/ClubIcon/101101") << "a closing screen keeps its record";
    FrameLoop::RunFor(2);
    EXPECT_FALSE(listed());

    frame.ReadyLater("Signing", club("101103"));
    EXPECT_TRUE(listed());
    frame.StopReadying("Signing");
    EXPECT_FALSE(listed());

    // The hub keeps it drawn ahead while it shows, readied or not.
    frame.Show("Hub");
    FrameLoop::RunFor(1);
    frame.ReadyLater("Signing", club("101104"));
    frame.Show("Signing", club("101104"));
    frame.Hide("Signing");
    FrameLoop::RunFor(2);
    EXPECT_TRUE(listed());
    frame.StopReadying("Signing");
    EXPECT_TRUE(listed());
    frame.Hide("Hub");
    FrameLoop::RunFor(1);
    EXPECT_FALSE(listed());
}

}  // namespace
