#pragma once

#include <vector>

#include "engine/ui/layout/LayoutRules.h"

namespace engine {

class Rect;

// Works out sizes and resting places: all widths first, since the height of a text depends on its width, then all
// heights. Only what has been invalidated is visited.
class Layout {
public:
    // Brings the whole tree that the rect belongs to up to date.
    static void Update(const Rect& member);

private:
    // A stretch of the parent along one axis.
    struct Span {
        float Start;
        float Length;
    };

    static std::vector<Rect*> InFlow(const Rect& parent);
    static Extent Measure(Rect& rect, int axis);
    static Extent MeasureContent(Rect& rect, int axis);
    static Extent MeasureChildren(const Rect& parent, int axis);
    static std::vector<float> GridRowHeights(const Rect& parent, const std::vector<Rect*>& cells);

    static void Arrange(Rect& parent, int axis);
    static void ArrangeLine(Rect& parent, int axis, Span room);
    static std::vector<float> ShareLine(const std::vector<Rect*>& children, int axis, float room, bool scrolls);
    static void ArrangeGrid(Rect& parent, int axis, Span room);
    static void PlaceAligned(Rect& rect, int axis, Span room, Align align);
    static void PlaceWithin(Rect& rect, int axis, Span room, float position, bool stretch);
    static void Place(Rect& rect, int axis, Span span);
};

}  // namespace engine
