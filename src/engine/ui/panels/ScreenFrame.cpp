#include "engine/ui/panels/ScreenFrame.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/templates/Template.h"

namespace engine {
namespace {

// In the order of ScreenLayer; the toast shares the last with the windows.
constexpr std::array LayerNames{"TabLayer",          "NavigationLayer", "PanelLayer", "TutorialLayer",
                                "ConfirmationLayer", "SpinnerLayer",    "WindowLayer"};

// How long the screens must have stood still before a frame makes one ahead: a little longer than a transition.
constexpr std::int64_t QuietFrames = 30;
// What a tap sets off is mostly drawn in the two frames after it, which have no time to spare either.
constexpr std::int64_t FramesAfterTap = 2;

std::string TemplateOf(const std::string& id) {
    return "Panels/" + id;
}

}  // namespace

void ScreenFrame::WhenCreated() {
    Rect::Of(GetObject());
    for (const char* name : LayerNames) Rect::Create(name, &GetObject());
}

SceneObject& ScreenFrame::ObjectOf(ScreenLayer layer) const {
    return *GetObject().Find(LayerNames.at(static_cast<std::size_t>(std::min(layer, ScreenLayer::Window))));
}

Ptr<Screen> ScreenFrame::Register(const std::string& id) {
    if (const auto known = Find(id)) return known;
    _changedAt = Clock::FrameCount();
    return Make(id);
}

Ptr<Screen> ScreenFrame::Make(const std::string& id) {
    SceneObject& object = Template::Load(TemplateOf(id)).InstantiateInactive(&ObjectOf(ScreenLayer::Popup));
    object.SetName(id);
    const auto screen = object.GetComponent<Screen>();
    if (!screen) return nullptr;
    object.SetParent(&ObjectOf(screen->Layer()));
    _makingAhead.emplace_back(screen);
    if (screen->Layer() == ScreenLayer::Window)
        screen->HidingBegan.Add({this, [this, screen] { WindowHides(*screen); }});
    _screens[id] = screen;
    return screen;
}

void ScreenFrame::RegisterLater(const std::string& id, std::function<void(Screen&)> made) {
    MakeLater({id, std::move(made)});
}

void ScreenFrame::ReadyLater(const std::string& id, const ScreenPropertiesPtr& properties) {
    MakeLater({id, [properties](Screen& screen) { screen.ReadyForShowing(properties); }, true});
}

void ScreenFrame::StopReadying(const std::string& id) {
    ForgetReadying(id);
    if (const auto screen = Find(id)) screen->StopReadying();
}

void ScreenFrame::MakeLater(Later later) {
    if (const auto known = Find(later.Id)) return later.Made(*known);
    _later.push_back(std::move(later));
}

void ScreenFrame::ForgetReadying(const std::string& id) {
    std::erase_if(_later, [&](const Later& later) { return later.Readies && later.Id == id; });
}

void ScreenFrame::LateUpdate() {
    std::erase_if(_makingAhead, [](const Handle<Screen>& screen) { return !screen; });
    if (_later.empty() && _makingAhead.empty()) return;
    // Late, so that a screen shown in this frame's updates keeps it from making another.
    const auto moving = [](const auto& entry) { return entry.second && entry.second->IsMoving(); };
    if (std::ranges::any_of(_screens, moving)) _changedAt = Clock::FrameCount();
    if (Clock::FrameCount() - _changedAt < QuietFrames) return;
    if (Clock::FrameCount() - Input::LastTapFrame() <= FramesAfterTap) return;
    // One a frame is made; those made on demand meanwhile only have their turn. Reading a screen's own template takes
    // about as long as making the screen from it, so a frame that reads one makes the screen only in the next.
    bool made = false;
    while (!_later.empty()) {
        auto screen = Find(_later.front().Id);
        if (!screen && std::exchange(made, true)) return;
        if (const auto source = TemplateOf(_later.front().Id); !screen && !Template::IsLoaded(source)) {
            if (!Log::Guard([&] { Template::Load(source); })) _later.pop_front();
            return;
        }
        const Later later = std::move(_later.front());
        _later.pop_front();
        // A screen that cannot be made is only not made ahead. One made ahead leaves the screens standing still, so
        // that the next frame may make the next.
        Log::Guard([&] {
            if (!screen) screen = Make(later.Id);
            if (screen) later.Made(*screen);
        });
    }
    if (made || _makingAhead.empty()) return;
    if (const auto at = NextToMakeAPart()) {
        // A part that cannot be made is made when the screen shows, as it would have been.
        bool more = false;
        if (!Log::Guard([&] { more = _makingAhead[*at]->MakePartAhead(); }) || !more)
            _makingAhead.erase(_makingAhead.begin() + static_cast<std::ptrdiff_t>(*at));
    }
}

std::vector<std::string> ScreenFrame::IdsPreparedOnShow(const Screen* besides) const {
    std::vector<std::string> ids;
    for (const auto& [id, screen] : _screens) {
        if (screen && screen.Get() != besides && screen->IsVisible())
            std::ranges::move(screen->PreparedIds(), std::back_inserter(ids));
    }
    return ids;
}

std::optional<std::size_t> ScreenFrame::NextToMakeAPart() const {
    std::optional<std::vector<std::string>> awaited;
    std::optional<std::size_t> next;
    for (std::size_t at = 0; at < _makingAhead.size(); ++at) {
        const Screen& screen = *_makingAhead[at];
        bool can = false;
        if (!Log::Guard([&] { can = screen.CanMakePartAhead(); }) || !can) continue;
        if (!awaited) awaited = IdsPreparedOnShow();
        if (screen.IsReadied() || std::ranges::find(*awaited, screen.ScreenId()) != awaited->end()) return at;
        if (!next) next = at;
    }
    return next;
}

Ptr<Screen> ScreenFrame::Find(const std::string& id) const {
    const auto found = _screens.find(id);
    return found == _screens.end() ? nullptr : found->second.Get();
}

std::vector<std::string> ScreenFrame::IdsOnDisplay() const {
    std::vector<std::string> ids;
    for (const auto& layer : GetObject().Children()) {
        for (const auto& screen : layer->Children()) {
            if (screen->IsActiveInHierarchy()) ids.push_back(screen->Name());
        }
    }
    return ids;
}

void ScreenFrame::Show(const std::string& id, const ScreenPropertiesPtr& properties) {
    // Shown before it was made ahead: readying it later would only keep a screen gone by drawn ahead.
    ForgetReadying(id);
    const auto screen = Register(id);
    if (!screen) return;
    _changedAt = Clock::FrameCount();
    screen->Show(properties);
    if (screen->Layer() == ScreenLayer::Window && screen->IsVisible()) CoverWindowsWith(*screen);
}

void ScreenFrame::Hide(const std::string& id) {
    const auto screen = Find(id);
    if (!screen) return;
    _changedAt = Clock::FrameCount();
    std::erase(_coveredWindows, screen.Get());
    screen->Hide();
}

void ScreenFrame::HideAll() {
    _changedAt = Clock::FrameCount();
    _coveredWindows.clear();
    for (const auto& screen : GetObject().GetComponentsInChildren<Screen>()) screen->Hide();
}

void ScreenFrame::CoverWindowsWith(const Screen& window) {
    std::erase(_coveredWindows, &window);
    for (const auto& other : ObjectOf(ScreenLayer::Window).GetComponentsInChildren<Screen>()) {
        if (other == &window || !other->IsVisible()) continue;
        if (other->Layer() == ScreenLayer::Window) _coveredWindows.push_back(other);
        other->Hide();
    }
}

void ScreenFrame::WindowHides(Screen& window) {
    if (_coveredWindows.empty() || _coveredWindows.back() == &window) return;
    const Handle<Screen> uncovered = _coveredWindows.back();
    _coveredWindows.pop_back();
    uncovered->Show();
}

}  // namespace engine
