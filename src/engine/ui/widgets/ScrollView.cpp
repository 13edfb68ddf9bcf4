/*
 * Scrolls a content rect inside a viewport that clips it. The content's anchored position is the
 * only record of the offset; drags, the wheel and flings change it through SetOffset, which clamps
 * and notifies. Update measures the speed during a drag and spends it afterwards, and LateUpdate
 * clamps again and fits the thumb to the result. Build a view with AddTo, since both updates rely
 * on the content and thumb set there.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ui/Theme.h"
#include "engine/ui/widgets/Image.h"

namespace engine {
namespace {

// The share of its speed that a flung content still has after a second.
constexpr float SpeedKept = 0.05f;
constexpr float RestingSpeed = 8;
// How quickly the speed follows the pointer, a second.
constexpr float DragResponse = 20;
constexpr float ThumbThickness = 4;
constexpr float ShortestThumb = 40;

Rect& CreateThumb(SceneObject& view, bool horizontal) {
    auto& thumb = CreateWidget<Image>("Thumb", &view);
    thumb.SetColor(Theme::GetColor("muted/35"));
    thumb.CornerRadius = ThumbThickness;
    thumb.GetRect().SetAnchor(horizontal ? Vec2{0, 0} : Vec2{1, 1});
    // LateUpdate shows it once there is something to scroll.
    thumb.SetActive(false);
    return thumb.GetRect();
}

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& object, bool horizontal) {
    const Flow flow = horizontal ? Flow::Row : Flow::Column;
    auto& viewport = Rect::Of(object);
    viewport.Clips = viewport.BlocksInput = true;
    viewport.EditArrangement() = {.Kind = flow, .Scrolls = true};

    auto view = std::make_unique<ScrollView>();
    view->_axis = horizontal ? 0 : 1;
    view->_content = Rect::Create("Content", &object);
    view->_content->EditArrangement().Kind = flow;
    view->_thumb = CreateThumb(object, horizontal);
    return static_cast<ScrollView&>(object.Attach(std::move(view)));
}

float ScrollView::Offset() const {
    const Vec2 position = Content().AnchoredPosition();
    // Scrolling on moves a row left, to negative X, and a column up, to positive Y.
    return IsHorizontal() ? -position.X : position.Y;
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, Content().Size()[_axis] - Viewport().Size()[_axis]);
}

void ScrollView::SetOffset(float offset) {
    offset = offset > 0 ? std::min(offset, MaxOffset()) : 0;
    if (offset == Offset()) return;
    Content().SetAnchoredPosition(IsHorizontal() ? Vec2{-offset, 0} : Vec2{0, offset});
    OnScrolled();
}

void ScrollView::ScrollToStart() {
    StopMovement();
    SetOffset(0);
}

void ScrollView::StopMovement() {
    _velocity = 0;
}

void ScrollView::BeginDrag() {
    _dragging = true;
    _draggedThisFrame = 0;
}

void ScrollView::Drag(float distance) {
    _draggedThisFrame += distance;
    SetOffset(Offset() + distance);
}

void ScrollView::EndDrag() {
    _dragging = false;
}

void ScrollView::Wheel(float distance) {
    StopMovement();
    SetOffset(Offset() + distance);
}

void ScrollView::Update() {
    const float seconds = Clock::UnscaledDeltaTime();
    if (seconds <= 0) return;
    if (_dragging) {
        // A drag of 30 units in a 60th of a second is 1800 a second; its weight is 20 / 60, so a
        // speed of 0 becomes 600.
        _velocity =
            std::lerp(_velocity, std::exchange(_draggedThisFrame, 0) / seconds, std::min(1.f, seconds * DragResponse));
    } else if (_velocity != 0) {
        const float wanted = Offset() + _velocity * seconds;
        SetOffset(wanted);
        // The power makes the decay independent of the frame rate: a speed of 1000 is down to 50
        // after a second.
        _velocity *= std::pow(SpeedKept, seconds);
        // Tests the target before clamping, so a fling that reaches either end stops there.
        if (std::abs(_velocity) < RestingSpeed || wanted <= 0 || wanted >= MaxOffset()) StopMovement();
    }
}

void ScrollView::LateUpdate() {
    SetOffset(Offset());  // the content may have become shorter
    const float range = MaxOffset();
    _thumb->GetObject().SetActive(range >= 1);
    if (range < 1) return;

    const float window = Viewport().Size()[_axis];
    Vec2 size{ThumbThickness, ThumbThickness};
    // A window of 300 on a content of 600 gives a thumb of 150; at offset 150 it has travelled 75.
    size[_axis] = std::max(ShortestThumb, window * window / (window + range));
    const float travel = (window - size[_axis]) * Offset() / range;
    _thumb->SetSize(size);
    _thumb->SetAnchoredPosition(IsHorizontal() ? Vec2{travel, 0} : Vec2{-2, -travel});
}

}  // namespace engine
