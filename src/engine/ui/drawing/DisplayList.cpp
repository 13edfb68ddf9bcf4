/*
 * Turns the active objects into a flat list of draw items from back to front, with the tap targets
 * and shown texts beside it. Capture starts at the scene's roots, and Add carries an Appearance
 * down by value, so that what a widget changes reaches only its own branch. Raised rects wait
 * until the rest is done and so land on top. HitAt searches the targets from the top, and
 * ChangedSince compares the items with an earlier list. Hidden rects can be listed for drawing
 * ahead; a shared version number rises whenever that list or its content changes.
 */
#include "engine/ui/drawing/DisplayList.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <utility>

#include "engine/Scene.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

// The limits can only shrink on the way down, but the rounded area is replaced, so the innermost
// rounded rect decides the corners. The radius is scaled with the rect: 10 at a scale of 2 becomes
// 20 on the screen.
ClipArea Narrowed(ClipArea clip, const Rect& rect, Box area, const Transform& screenFromLocal) {
    area = screenFromLocal.Apply(area);
    clip.Limits = clip.Limits.Intersection(area);
    const auto image = rect.GetObject().GetComponent<Image>();
    if (image && image->CornerRadius > 0) {
        clip.Rounded = area;
        clip.Radius = image->CornerRadius * screenFromLocal.XAxis.Length();
    }
    return clip;
}

// Whether the letters reach past the screen or a clipping rect, in a direction in which they cannot be scrolled.
bool IsCutByEdges(const Text& text) {
    const Box ink = text.GetRect().WorldFromLocal().Apply(text.InkBounds());
    // Filled in while climbing, so a scroll view excuses its axis for itself and for everything
    // above it. Text in a horizontal one may run past the left and right, but not past the top or
    // bottom.
    std::array<bool, 2> scrolls{};
    const auto cuts = [&](Box area) {
        // One unit of slack, so that letters just touching an edge do not count.
        area = area.Grown(1);
        return std::ranges::any_of(std::array{0, 1}, [&](int axis) {
            return !scrolls[axis] && (ink.Min[axis] < area.Min[axis] || ink.Max[axis] > area.Max[axis]);
        });
    };
    // Ends at a raised rect, because that is drawn without the clips above it; only the screen is
    // then left to check.
    for (const Rect* rect = &text.GetRect(); rect && !rect->Raised; rect = rect->Parent()) {
        if (const auto view = rect->GetObject().GetComponent<ScrollView>())
            scrolls[view->IsHorizontal() ? 0 : 1] = true;
        if (rect->Clips && cuts(rect->WorldBounds())) return true;
    }
    return cuts({-CanvasSize / 2, CanvasSize / 2});
}

// Gathers boxes, joining those that lie close enough for one box to cost little more than two.
class ChangedAreas {
public:
    void Add(Box box) {
        if (box.IsEmpty()) return;
        // Searched again after each join, since the larger box may now be near others.
        for (auto near = FindNear(box); near != _boxes.end(); near = FindNear(box)) {
            box = box.Union(*near);
            _boxes.erase(near);
        }
        // With no room left, the box joins the one that grows least by it. The result is added
        // anew, as it may now be near others; one box fewer is held each time, so this ends.
        if (_boxes.size() == MostBoxes) {
            const auto cheapest = std::ranges::min_element(
                _boxes, {}, [&](const Box& other) { return AreaOf(other.Union(box)) - AreaOf(other); });
            box = box.Union(*cheapest);
            _boxes.erase(cheapest);
            return Add(box);
        }
        _boxes.push_back(box);
    }

    std::vector<Box> Boxes() && { return std::move(_boxes); }

private:
    // Every box costs a pass over the items that reach into it.
    static constexpr std::size_t MostBoxes = 8;
    // In square screen units: what lies between two small boxes is drawn rather than kept apart.
    static constexpr float SmallArea = 64 * 64;

    static float AreaOf(const Box& box) { return box.Size().X * box.Size().Y; }

    std::vector<Box>::iterator FindNear(const Box& box) {
        return std::ranges::find_if(_boxes, [&](const Box& other) {
            // Two boxes of 100 by 100 with a gap of 20 have a union of 22000, below 20000 * 1.25 +
            // 4096 = 29096, and are joined. With a gap of 200 the union is 40000 and they stay
            // apart.
            return AreaOf(other.Union(box)) <= (AreaOf(other) + AreaOf(box)) * 1.25f + SmallArea;
        });
    }

    std::vector<Box> _boxes;
};

std::vector<Handle<Rect>>& ListedAhead() {
    static std::vector<Handle<Rect>> listed;
    return listed;
}

int aheadVersion = 0;

}  // namespace

void DisplayList::DrawAhead(Rect& rect) {
    auto& listed = ListedAhead();
    // Listed once however often it is asked for, but the version rises each time.
    if (std::ranges::find(listed, &rect, &Handle<Rect>::Get) == listed.end()) listed.emplace_back(rect);
    ++aheadVersion;
}

void DisplayList::ChangedAhead() {
    ++aheadVersion;
}

int DisplayList::AheadVersion() {
    return aheadVersion;
}

void DisplayList::StopDrawingAhead(const Rect& rect) {
    std::erase_if(ListedAhead(), [&](const Handle<Rect>& listed) { return !listed || listed.Get() == &rect; });
    ++aheadVersion;
}

std::vector<DrawItem> DisplayList::CaptureAhead() {
    DisplayList list;
    std::erase_if(ListedAhead(), [](const Handle<Rect>& listed) { return !listed; });
    for (Rect* rect : ListedAhead() | std::views::transform(&Handle<Rect>::Get)) {
        // An active rect is left to Capture.
        if (rect->GetObject().IsActiveInHierarchy()) continue;
        Layout::Update(*rect);
        const Rect* parent = rect->Parent();
        // Unseen and out of reach: everything it draws is taken as faded.
        Appearance appearance{.Alpha = 0, .TakesInput = false};
        // The parent's whole transform is taken at once, as the walk starts here and not at the
        // root.
        if (parent) appearance.ScreenFromLocal = ScreenFromWorld * parent->WorldFromLocal();
        list.Add(*rect, parent, appearance);
    }
    // By index and with a copy of the entry, because Add may append further raised rects to this
    // vector and move its contents.
    for (std::size_t i = 0; i < list._raised.size(); ++i) {
        auto [rect, appearance] = list._raised[i];
        appearance.Clip = {};
        list.Add(*rect, rect->Parent(), appearance);
    }
    return std::move(list._faded);
}

DisplayList DisplayList::Capture() {
    // A frame seldom draws many more items than the one before, so their room is taken at once.
    thread_local std::size_t lastCount = 0;
    DisplayList list;
    list._items.reserve(lastCount);
    for (const auto& root : Scene::Roots()) list.AddRoots(*root);
    // Drawn last and freed from the clips around them, raised rects still keep the alpha and other
    // settings passed down from their parents.
    for (std::size_t i = 0; i < list._raised.size(); ++i) {
        auto [rect, appearance] = list._raised[i];
        appearance.Clip = {};
        list.Add(*rect, rect->Parent(), appearance);
    }
    lastCount = list._items.size();
    return list;
}

void DisplayList::AddRoots(const SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    if (const auto rect = object.GetComponent<Rect>()) {
        // Layout comes first, since the walk reads the places and bounds of the rects.
        Layout::Update(*rect);
        Add(*rect, nullptr, {});
    } else {
        // An object without a rect draws nothing itself, but rects may lie below it.
        for (const auto& child : object.Children()) AddRoots(*child);
    }
}

void DisplayList::Add(Rect& rect, const Rect* parent, Appearance appearance) {
    appearance.ScreenFromLocal = appearance.ScreenFromLocal * rect.PlacedIn(parent);
    // A transform that cannot be undone, as at a scale of 0, leaves nothing to see or tap, so the
    // whole branch is skipped.
    if (!appearance.ScreenFromLocal.Unapply({})) return;
    for (const auto& component : rect.GetObject().Components()) {
        const Widget* widget = ComponentCast<Widget>(component.get());
        // Before the graphics and the target are added, so that a widget's effect covers its own
        // object too.
        if (widget && widget->IsEnabled()) widget->Affect(appearance);
    }
    AddGraphics(rect, appearance);
    AddTarget(rect, appearance);

    // After the rect's own graphics and target, so it clips only what is below it.
    if (rect.Clips) appearance.Clip = Narrowed(appearance.Clip, rect, rect.Bounds(), appearance.ScreenFromLocal);
    for (Rect* child : rect.Children()) {
        if (!child->GetObject().IsActiveSelf()) continue;
        if (child->Raised) {
            _raised.emplace_back(child, appearance);
        } else {
            Add(*child, &rect, appearance);
        }
    }
}

void DisplayList::AddGraphics(Rect& rect, const Appearance& appearance) {
    for (const auto& component : rect.GetObject().Components()) {
        const Graphic* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->IsEnabled()) continue;
        const auto first = _items.size();
        Painter painter(_items, appearance, rect.Bounds(), &_faded);
        graphic->Paint(painter);
        // Nothing visible was painted, so a text is not noted as shown either.
        if (_items.size() == first) continue;

        // Items beneath one that covers everything would be drawn in vain, so they go, along with
        // the texts noted so far. The tap targets stay.
        if (_items[first].HidesAllBeneath()) {
            _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(first));
            _faded.clear();
            _texts.clear();
        }
        if (const auto* text = ComponentCast<Text>(graphic)) _texts.push_back(text);
    }
}

void DisplayList::AddTarget(Rect& rect, const Appearance& appearance) {
    if (!appearance.TakesInput) return;
    const auto& object = rect.GetObject();
    Control* control = object.GetComponent<Control>();
    if (control && !control->IsEnabled()) control = nullptr;
    if (!control && !rect.BlocksInput) return;

    const Box visible = appearance.ScreenFromLocal.Apply(rect.Bounds()).Intersection(appearance.Clip.Limits);
    // A control that does not answer is still listed, with no responder, so a tap on it stops
    // there instead of reaching what lies beneath. The same holds for a rect that merely blocks
    // input.
    const bool answers = control && appearance.Interactable && control->AcceptsTaps();
    if (!visible.IsEmpty())
        _targets.push_back({&rect, answers ? control : nullptr, appearance.ScreenFromLocal, visible});
}

std::vector<DisplayList::ShownText> DisplayList::Texts() const {
    std::vector<ShownText> texts;
    texts.reserve(_texts.size());
    for (const Text* text : _texts) texts.push_back({text, text->IsCut() || IsCutByEdges(*text)});
    return texts;
}

DisplayList::Hit DisplayList::HitAt(Vec2 point) const {
    for (const Target& target : _targets | std::views::reverse) {
        if (!target.Visible.Contains(point)) continue;
        // Visible is an upright box, which is larger than a turned rect, so the point is also
        // tested in the rect's own space.
        const auto local = target.ScreenFromLocal.Unapply(point);
        if (local && target.Area->Bounds().Contains(*local)) return {target.Area, target.Responder};
    }
    return {};
}

// Gives the areas to draw again. From A B C D to A C D, the common end C D is set aside, A pairs
// with A, and only the reach of B is reported.
std::vector<Box> DisplayList::ChangedSince(const std::vector<DrawItem>& before) const {
    // Leaving out the common end lines up the items that follow one that came or went.
    std::size_t oldEnd = before.size();
    std::size_t newEnd = _items.size();
    while (oldEnd > 0 && newEnd > 0 && before[oldEnd - 1] == _items[newEnd - 1]) --oldEnd, --newEnd;

    ChangedAreas changed;
    // What came or went in the middle is found by looking a few items ahead, so that those after it still pair up with
    // their old selves. When much has changed, each pair is taken as one item changed in place.
    constexpr std::size_t LookAhead = 8;
    constexpr int MostSearches = 64;
    int searches = 0;
    const auto skipped = [&](std::size_t oldAt, std::size_t newAt) -> std::pair<std::size_t, std::size_t> {
        // When one list has run out, the rest of the other has come or gone as a whole. This also
        // keeps the pair at the end from stepping past either list.
        if (oldAt == oldEnd) return {0, newEnd - newAt};
        if (newAt == newEnd) return {oldEnd - oldAt, 0};
        if (searches++ < MostSearches) {
            // The shortest skip wins. The searches cost at most 64 * 8 * 2 = 1024 comparisons,
            // however long the lists are.
            for (std::size_t skip = 1; skip <= LookAhead; ++skip) {
                if (newAt + skip < newEnd && before[oldAt] == _items[newAt + skip]) return {0, skip};
                if (oldAt + skip < oldEnd && before[oldAt + skip] == _items[newAt]) return {skip, 0};
            }
        }
        return {1, 1};
    };
    for (std::size_t oldAt = 0, newAt = 0; oldAt < oldEnd || newAt < newEnd;) {
        if (oldAt < oldEnd && newAt < newEnd && before[oldAt] == _items[newAt]) {
            ++oldAt, ++newAt;
            continue;
        }
        const auto [gone, come] = skipped(oldAt, newAt);
        // Both the old and the new reach count: an item that moved must be wiped from one place
        // and drawn in the other.
        for (const DrawItem& item : std::span(before).subspan(oldAt, gone)) changed.Add(item.Reach);
        for (const DrawItem& item : std::span(_items).subspan(newAt, come)) changed.Add(item.Reach);
        oldAt += gone;
        newAt += come;
    }
    return std::move(changed).Boxes();
}

}  // namespace engine
