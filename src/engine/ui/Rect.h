#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/layout/LayoutRules.h"

namespace engine {

// The place of an object on the screen. Layout gives it a size and a resting place; position, scale and rotation apply
// on top of that and move no neighbour, so tweens and layout never fight. Sizes and positions are up to date whenever
// they are read, on inactive objects too. A rect whose parent object has none is laid out on the whole canvas.
class Rect final : public Component {
public:
    static constexpr KindMark<Rect> OwnKind{ComponentKind::Rect};
    Rect() { MarkKind(OwnKind.Bit); }

    // A new object with a rect, which fills its parent until told otherwise.
    static Rect& Create(std::string name, SceneObject* parent = nullptr);
    // The object's rect, added if it has none.
    static Rect& Of(SceneObject& object);

    Ptr<Rect> Parent() const;
    const std::vector<Rect*>& Children() const;

    // The offset from the resting place, y up. Tween this one: it stays right when the layout changes meanwhile.
    Vec2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec2 position) { _offset = position; }
    // The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // The pivot, measured from the centre of the canvas.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    // The anchored position that would put the pivot there.
    Vec2 AnchoredFromLocal(Vec2 position) const;
    Vec2 AnchoredFromWorld(Vec2 position) const;

    // The point that it scales and turns about: (0, 0) is the bottom left corner, (1, 1) the top right.
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    // Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    // Degrees about the vertical axis, seen without perspective.
    float RotationY() const { return _rotationY; }
    void SetRotationY(float degrees) { _rotationY = degrees; }

    Vec2 Size() const;
    float Width() const { return Size().X; }
    float Height() const { return Size().Y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // See Placement::Anchor.
    void SetAnchor(Vec2 anchor);

    const Placement& GetPlacement() const { return _placement; }
    const Arrangement& GetArrangement() const { return _arrangement; }
    // For a change to be made at once: `rect.EditArrangement().Gap = {8, 8}`.
    Placement& EditPlacement();
    Arrangement& EditArrangement();
    // For widgets whose preferred size has changed.
    void InvalidateLayout();
    // Whether the children need more room than there is.
    bool Overflows() const;

    // Its own space has the origin at the pivot and y up.
    Box LocalBounds() const;
    Box WorldBounds() const;
    Transform ParentFromLocal() const;
    Transform WorldFromLocal() const;
    // (0, 0) when the rect is scaled to nothing.
    Vec2 WorldToLocal(Vec2 point) const { return WorldFromLocal().Unapply(point).value_or(Vec2{}); }

    // Its descendants are neither drawn nor tapped outside it.
    bool Clips = false;
    // Taps on it go no further down.
    bool BlocksInput = false;
    // Drawn over everything else, outside any clipping.
    bool Raised = false;

private:
    friend class Layout;
    friend class DisplayList;

    void WhenChildrenChange() override;
    void WhenDestroyed() override;

    Vec2 RestingPosition(const Rect* parent) const;
    // These two take the layout as it stands.
    Box Bounds() const;
    Transform PlacedIn(const Rect* parent) const;

    Placement _placement;
    Arrangement _arrangement;
    Vec2 _offset;
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _rotationY = 0;

    // What layout has worked out, for each axis.
    Vec2 _corner;  // from the parent's top left corner to its own, y down
    Vec2 _size;
    std::array<std::optional<Extent>, 2> _content;
    std::array<bool, 2> _arranged{};
    std::array<bool, 2> _overflows{};
    mutable std::optional<std::vector<Rect*>> _children;
};

}  // namespace engine
