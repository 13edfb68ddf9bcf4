/*
 * Joins the resting place and size that Layout works out with a rect's own offset, scale and
 * rotation. Public reads bring the layout up to date first, then use Bounds, RestingPosition and
 * PlacedIn, which take the stored values as they are. Changes to placement or arrangement clear
 * the stored results up to the root, and the next read works them out again; moving, scaling and
 * turning leave them alone.
 */
#include "engine/ui/Rect.h"

#include <numbers>

#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Rect& Rect::Create(std::string name, SceneObject* parent) {
    return Of(SceneObject::Create(std::move(name), parent));
}

Rect& Rect::Of(SceneObject& object) {
    if (const auto known = object.GetComponent<Rect>()) return *known;
    auto& rect = object.AddComponent<Rect>();
    // The parent may have listed its children before this one had a rect.
    if (const auto parent = rect.Parent()) parent->WhenChildrenChange();
    return rect;
}

Ptr<Rect> Rect::Parent() const {
    const auto parent = GetObject().Parent();
    return parent ? parent->GetComponent<Rect>() : nullptr;
}

const std::vector<Rect*>& Rect::Children() const {
    // The list is built on first use and kept until WhenChildrenChange; children without a rect
    // are left out.
    if (!_children) {
        _children.emplace();
        for (const auto& child : GetObject().Children()) {
            if (const auto rect = child->GetComponent<Rect>()) _children->push_back(rect);
        }
    }
    return *_children;
}

void Rect::WhenChildrenChange() {
    _children.reset();
    InvalidateLayout();
}

void Rect::WhenDestroyed() {
    // The parent's list holds plain pointers, so it has to be dropped before this rect is gone.
    if (const auto parent = Parent()) parent->WhenChildrenChange();
}

void Rect::InvalidateLayout() {
    // Ancestors are cleared as well, since their sizes may depend on what they contain.
    for (Rect* rect = this; rect; rect = rect->Parent()) {
        rect->_content = {};
        rect->_arranged = {};
    }
}

Placement& Rect::EditPlacement() {
    // This clears before the caller writes, so write through the reference at once: a layout read
    // in between would be worked out from the old values and kept.
    InvalidateLayout();
    return _placement;
}

Arrangement& Rect::EditArrangement() {
    InvalidateLayout();
    return _arrangement;
}

Vec2 Rect::Size() const {
    Layout::Update(*this);
    return _size;
}

void Rect::SetSize(Vec2 size) {
    SetWidth(size.X);
    SetHeight(size.Y);
}

void Rect::SetWidth(float width) {
    // Setting the same width again, as a tween may do each frame, costs no new layout.
    if (_placement.Width != Length::Fixed(width)) EditPlacement().Width = Length::Fixed(width);
}

void Rect::SetHeight(float height) {
    if (_placement.Height != Length::Fixed(height)) EditPlacement().Height = Length::Fixed(height);
}

void Rect::SetAnchor(Vec2 anchor) {
    if (_placement.Anchor != anchor) EditPlacement().Anchor = anchor;
}

bool Rect::Overflows() const {
    Layout::Update(*this);
    return _overflows[0] || _overflows[1];
}

Box Rect::Bounds() const {
    // The pivot is the origin: a 100 by 40 rect with its pivot at (0.5, 0.5) runs from (-50, -20)
    // to (50, 20).
    const Vec2 corner{-_pivot.X * _size.X, -_pivot.Y * _size.Y};
    return {corner, corner + _size};
}

Vec2 Rect::RestingPosition(const Rect* parent) const {
    const Box outer = parent ? parent->Bounds() : Box{-CanvasSize / 2, CanvasSize / 2};
    const Box own = Bounds();
    // `_corner` runs down from the parent's top, so its Y is subtracted. With centred pivots, a
    // 100 by 40 rect at corner (10, 20) of a 200 by 100 parent rests at (-100 + 10 + 50, 50 - 20 -
    // 20) = (-40, 10).
    return {outer.Min.X + _corner.X - own.Min.X, outer.Max.Y - _corner.Y - own.Max.Y};
}

Transform Rect::PlacedIn(const Rect* parent) const {
    const float cosine = std::cos(_rotation * RadiansPerDegree);
    const float sine = std::sin(_rotation * RadiansPerDegree);
    // A turn about the vertical axis only narrows the width: 60 degrees halves it, and past 90 the
    // cosine is negative and mirrors the rect.
    const float turned = std::cos(_rotationY * RadiansPerDegree);
    return {Vec2{cosine, sine} * (_scale.X * turned), Vec2{-sine, cosine} * _scale.Y,
            RestingPosition(parent) + _offset};
}

Box Rect::LocalBounds() const {
    Layout::Update(*this);
    return Bounds();
}

Box Rect::WorldBounds() const {
    // A turned rect gets the upright box around its corners, which is larger than the rect itself.
    return WorldFromLocal().Apply(LocalBounds());
}

Transform Rect::ParentFromLocal() const {
    Layout::Update(*this);
    return PlacedIn(Parent());
}

Transform Rect::WorldFromLocal() const {
    const auto parent = Parent();
    // The right-hand map applies first: from this rect into its parent, then on from there to the
    // world.
    return parent ? parent->WorldFromLocal() * PlacedIn(parent) : ParentFromLocal();
}

Vec2 Rect::LocalPosition() const {
    return ParentFromLocal().Origin;
}

Vec2 Rect::WorldPosition() const {
    return WorldFromLocal().Origin;
}

Vec2 Rect::AnchoredFromLocal(Vec2 position) const {
    Layout::Update(*this);
    // Undoes the sum in PlacedIn: what is left after the resting place is the offset.
    return position - RestingPosition(Parent());
}

Vec2 Rect::AnchoredFromWorld(Vec2 position) const {
    const auto parent = Parent();
    // Without a parent rect, the resting place is already measured in world positions.
    return AnchoredFromLocal(parent ? parent->WorldToLocal(position) : position);
}

void Rect::SetLocalPosition(Vec2 position) {
    // Only the offset changes, so no layout is cleared and no neighbour moves.
    _offset = AnchoredFromLocal(position);
}

void Rect::SetWorldPosition(Vec2 position) {
    _offset = AnchoredFromWorld(position);
}

}  // namespace engine
