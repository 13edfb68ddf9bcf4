#pragma once

#include "engine/Signal.h"
#include "engine/ui/Widget.h"

namespace engine {

// A window on a longer content, moved by the wheel or by dragging. Its own rect is the viewport and its child "Content"
// is what moves: a column (or a row) as long as its children, unless it is given a size.
class ScrollView : public Widget {
public:
    static constexpr KindMark<ScrollView> OwnKind{ComponentKind::ScrollView};
    ScrollView() { MarkKind(OwnKind.Bit); }

    // Makes the object a scroll view with an empty content.
    static ScrollView& AddTo(SceneObject& object, bool horizontal = false);

    Rect& Content() const { return *_content; }
    Rect& Viewport() const { return GetRect(); }
    bool IsHorizontal() const { return _axis == 0; }

    // How far the content has moved from its start (the top or the left), from 0 to MaxOffset.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    void ScrollToStart();

    // Units of offset a second.
    float Velocity() const { return _velocity; }
    void StopMovement();

    // Called by the input; distances are changes of the offset.
    void BeginDrag();
    void Drag(float distance);
    void EndDrag();
    void Wheel(float distance);

    // After every change of the offset.
    Signal<> OnScrolled;

private:
    void Update() override;
    void LateUpdate() override;

    int _axis = 1;
    Handle<Rect> _content;
    Handle<Rect> _thumb;
    float _velocity = 0;
    bool _dragging = false;
    float _draggedThisFrame = 0;
};

}  // namespace engine
