/*
 * Plays the patient player on top of Driver: it looks at the display, lets virtual time pass until
 * what it needs is there, and taps. Await runs RunUntil with a fixed patience and throws with a
 * description of the display when that runs out. The tapping methods wait first, then go through
 * BeforeTap for the checks and the picture, and only then tap. No sighting is kept from one step
 * to the next, because frames that pass in between may change the display.
 */
#include "play/Playthrough.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/drawing/RichText.h"
#include "game/career/Account.h"
#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/save/RecordManager.h"
#include "sim/HeadlessGame.h"
#include "ui/shell/GamePanel.h"
#include "ui/shell/UIController.h"

using namespace engine;

namespace {

constexpr double PatienceSeconds = 15;
// Looking costs more than a frame does, and no player reacts faster.
constexpr double GlanceSeconds = 0.1;
// Bounds FinishChain, so that panels which keep leading to each other end in an error and not in
// an endless loop.
constexpr int MostTapsInAChain = 100;

// The words on a button that leads on, the likeliest first.
constexpr const char* OnwardLabels[] = {"Continue", "Assign EXP", "Next",  "OK",      "Done",
                                        "Collect",  "Not now",    "Later", "Confirm", "Close"};

// Compares the whole label, without tags or letter case, and then tests the middle of the text: it
// counts only if a tap there would reach the control that the text sits in. Texts come bottom
// first, so the last match is the topmost.
std::optional<Vec2> FindLabel(const std::string& label) {
    if (Input::IsSuspended()) return std::nullopt;
    const auto list = DisplayList::Capture();
    std::optional<Vec2> topmost;
    for (const auto& shown : list.Texts()) {
        if (Strings::ToLower(WithoutTags(shown.Source->GetText())) != Strings::ToLower(label)) continue;
        const Box bounds = shown.Source->GetRect().WorldBounds();
        const Vec2 point = ScreenFromWorld.Apply(bounds.Min + bounds.Size() / 2);
        const auto control = shown.Source->GetObject().GetComponentInParent<Control>();
        if (control && list.HitAt(point).Responder == control.Get()) topmost = point;
    }
    return topmost;
}

// The slash makes an ending begin at a whole name: "okBtn" fits "ShopUI/okBtn" but not
// "ShopUI/bookBtn".
bool Reaches(const std::string& path) {
    return std::ranges::any_of(Sight::Take().Buttons, [&](const auto& button) {
        return button.Path == path || button.Path.ends_with("/" + path);
    });
}

// The notices that come and go by themselves are never in front.
std::string PanelInFront() {
    auto panels = UIController::Instance().Frame()->IdsOnDisplay();
    std::erase(panels, ScreenIds::TipsUI);
    std::erase(panels, ScreenIds::AchievementPopUI);
    return panels.empty() ? "" : panels.back();
}

// One of the abilities that can take a share of the experience; each share goes to another.
std::optional<Vec2> FindAbilityToRaise() {
    auto buttons = Sight::Take().Buttons;
    std::erase_if(buttons, [](const auto& button) { return !button.Path.ends_with("/addBtn"); });
    const auto sharesLeft = static_cast<std::size_t>(User::Instance().AssignedExpCount());
    if (sharesLeft == 0 || buttons.empty()) return std::nullopt;
    // As the count goes down, the remainder moves on: with three buttons, 5 shares left pick index
    // 2, 4 pick index 1 and 3 pick index 0.
    return buttons[sharesLeft % buttons.size()].Point;
}

// The panel's button with a word that leads on; else its last one, which is where screens keep their main action.
std::optional<Vec2> FindWayOn(const std::string& panel, bool takesAny) {
    // Asked before the labels, so that experience is given out before a button leads off this
    // panel.
    if (panel == ScreenIds::PropertyUI) {
        if (const auto point = FindAbilityToRaise()) return point;
    }
    // The order of the labels decides, not the place on screen: "Continue" wins over "Close" when
    // both can be tapped.
    for (const char* label : OnwardLabels) {
        if (const auto point = FindLabel(label)) return point;
    }
    auto buttons = Sight::Take().Buttons;
    // The labels were sought on the whole display, but the fallback keeps to paths that start with
    // this panel. An empty `panel` lets every path through.
    std::erase_if(buttons, [&](const auto& button) { return !button.Path.starts_with(panel); });
    return takesAny && !buttons.empty() ? std::optional(buttons.back().Point) : std::nullopt;
}

std::string ClippedTexts() {
    std::string found;
    for (const auto& text : Sight::Take().Texts) {
        if (text.Clipped) found += fmt::format("\n  {} \"{}\"", text.Path, text.Content);
    }
    return found;
}

}  // namespace

Playthrough::Playthrough(bool draws, PixelSize size) : Driver(size, draws) {
    // A confirmation notice may lie over the start screen and keep taps from the settings button.
    // Then the word "Play" and the notice's own button show that loading is over.
    const auto loadedBehindANotice = [] { return ShowsText("Play") && Reaches("SecondaryConfirmationUI/confirmBtn2"); };
    Await([&] { return Reaches("LoadingUI/settingBtn") || loadedBehindANotice(); }, "the start screen");
}

void Playthrough::EnterCareer() {
    HeadlessGame::LoadAccount();
    // An id of 0 stands for no earlier career.
    if (const int recordId = RecordManager::Instance().GetLastPlayerId(); recordId != 0) {
        HeadlessGame::OpenCareer(recordId);
    } else {
        HeadlessGame::RegisterCareer();
        HeadlessGame::FinishTutorial();
    }
    CloseAllPanels();
    Wait(GlanceSeconds);
}

void Playthrough::OpenHub() {
    OpenPanel(ScreenIds::MainUI);
    OpenPanel(ScreenIds::NavigationUI);
    Await([] { return ShowsPanel(ScreenIds::MainUI) && ShowsPanel(ScreenIds::NavigationUI); }, "the hub");
}

void Playthrough::TapPath(const std::string& path) {
    Await([&] { return Reaches(path); }, "the button " + path);
    BeforeTap();
    Tap(std::string_view(path));
}

void Playthrough::TapLabel(const std::string& label) {
    Await([&] { return FindLabel(label).has_value(); }, fmt::format("a button \"{}\"", label));
    // The checks may let frames pass, so the label is looked up again afterwards. `value` throws
    // if it has gone in the meantime.
    BeforeTap();
    TapScreen(FindLabel(label).value());
}

void Playthrough::FinishChain(const std::string& stop) {
    // `stop` counts as soon as it is on display at all, whereas the hub or the tutorial must be in
    // front while the calendar is idle.
    const auto ended = [&] {
        const std::string front = PanelInFront();
        if (!stop.empty() && ShowsPanel(stop)) return true;
        return !TimeManager::Instance().IsBusy() &&
               (front == ScreenIds::NavigationUI || front == ScreenIds::TutorialUI);
    };
    for (int taps = 0; taps < MostTapsInAChain; ++taps) {
        // Gives the last tap time to take effect, so that the panel it was meant for is not taken
        // for the next one.
        Wait(0.5);
        // For 3 seconds only a known label or an ability to raise will do. After that the panel's
        // last button is accepted too, for as long as Await is patient.
        if (!RunUntil([&] { return ended() || FindWayOn(PanelInFront(), false); }, 3)) {
            Await([&] { return ended() || FindWayOn(PanelInFront(), true); }, "a way on from " + PanelInFront());
        }
        if (ended()) return;
        BeforeTap();
        // Labels still go before the last button here. If the way on vanished during BeforeTap,
        // nothing is tapped and the next round looks again.
        if (const auto point = FindWayOn(PanelInFront(), true)) TapScreen(*point);
    }
    throw std::runtime_error("The panels do not come to an end\n" + Describe());
}

bool Playthrough::ShowsPanel(std::string_view id) {
    const auto panels = UIController::Instance().Frame()->IdsOnDisplay();
    return std::ranges::find(panels, id) != panels.end();
}

bool Playthrough::ShowsText(std::string_view piece) {
    return std::ranges::any_of(Sight::Take().Texts,
                               [&](const auto& text) { return Strings::Contains(text.Content, piece); });
}

void Playthrough::Await(const std::function<bool()>& condition, const std::string& what) {
    if (!RunUntil(condition, PatienceSeconds))
        throw std::runtime_error("Waited in vain for " + what + "\n" + Describe());
}

void Playthrough::Check() {
    // A text may be cut off for a moment while it slides in.
    if (!RunUntil([] { return ClippedTexts().empty(); }, 2)) throw std::runtime_error("Clipped:" + ClippedTexts());
    const int failures = Log::FailureCount();
    // The exchange comes first in the condition, so the count is brought up to date even while
    // ChecksFailures is off. Failures provoked in that time are not reported once it is on again.
    if (std::exchange(_failuresSeen, failures) != failures && ChecksFailures) {
        throw std::runtime_error("A failure has been logged");
    }
}

std::string Playthrough::Describe() {
    const Sight sight = Sight::Take();
    std::string lines = "panels: " + Strings::Join(sight.Panels, " ") + "\n";
    for (const auto& text : sight.Texts) {
        lines += fmt::format("  text    {} \"{}\"{}\n", text.Path, text.Content, text.Clipped ? " CLIPPED" : "");
    }
    for (const auto& button : sight.Buttons) lines += fmt::format("  button  {}\n", button.Path);
    return lines;
}

// The condition is tested before any waiting and again after the last wait, so one that already
// holds costs no frame. A limit of 2 seconds makes about 20 waits of 0.1.
bool Playthrough::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += GlanceSeconds) {
        if (waited >= seconds) return false;
        Wait(GlanceSeconds);
    }
    return true;
}

void Playthrough::BeforeTap() {
    // The check goes first, so a picture is taken only after clipped texts have settled. The file
    // is named after the panel, so later taps on the same panel write to the same name.
    Check();
    if (!ShotFolder.empty()) Shot(ShotFolder / (PanelInFront() + ".png"));
}
