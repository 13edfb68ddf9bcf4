/*
 * Works out the sizes and positions of the rects in a tree, first the widths, then the heights,
 * since the height of a wrapped text depends on its width. Measure gathers from the content
 * upwards what a rect needs; Arrange hands the room downwards, and each Place arranges the rect
 * that it has just sized. A flag for each axis lets parts that are done and keep their size be
 * skipped. A change deep in the tree is sure to be reached only when the flags of the rects above
 * it are cleared as well.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Graphic.h"

namespace engine {
namespace {

using Mode = Length::Mode;

// Less than this is rounding, not overflow.
constexpr float Tolerance = 1;

bool RunsAlong(const Arrangement& arrangement, int axis) {
    return arrangement.Kind == (axis == 0 ? Flow::Row : Flow::Column);
}

// Anchored rects are laid over the others and take no room; hidden ones take none unless they keep
// it.
bool IsInFlow(const Rect& rect) {
    const auto& placement = rect.GetPlacement();
    return !placement.Anchor && (placement.KeepsRoom || rect.GetObject().IsActiveSelf());
}

// The minimum wins when the two conflict: 50 with a maximum of 30 and a minimum of 40 gives 40.
float Limited(const Placement& placement, int axis, float length) {
    return std::max(std::min(length, placement.MaxSize[axis]), placement.MinSize[axis]);
}

float Gaps(std::size_t count, float gap) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

// How much of the spare room goes before the child.
float ShareBefore(Align align) {
    if (align == Align::Start) return 0;
    return align == Align::End ? 1 : 0.5f;
}

}  // namespace

void Layout::Update(const Rect& member) {
    auto* root = const_cast<Rect*>(&member);  // results are a cache; nothing that was asked for changes
    while (const auto parent = root->Parent()) root = parent;
    // The order matters: arranging the widths clears the flag for the heights, so the second turn
    // sees that it has work to do.
    for (const int axis : {0, 1}) {
        if (!root->_arranged[axis]) PlaceAligned(*root, axis, {0, CanvasSize[axis]}, Align::Stretch);
    }
}

std::vector<Rect*> Layout::InFlow(const Rect& parent) {
    auto children = parent.Children();
    std::erase_if(children, [](const Rect* child) { return !IsInFlow(*child); });
    return children;
}

// A fixed length ignores both content and limits. The cache holds what the content needs before
// the limits are applied. For heights, the width must be settled already, as a graphic is measured
// against it.
Extent Layout::Measure(Rect& rect, int axis) {
    const auto& placement = rect._placement;
    const Length length = placement.Along(axis);
    if (length.Kind == Mode::Fixed) return {length.Value, length.Value};
    if (!rect._content[axis]) rect._content[axis] = MeasureContent(rect, axis);
    const Extent content = *rect._content[axis];
    return {Limited(placement, axis, content.Least), Limited(placement, axis, content.Preferred)};
}

Extent Layout::MeasureContent(Rect& rect, int axis) {
    Extent extent = MeasureChildren(rect, axis);
    const float padding = rect._arrangement.Padding.Total(axis);
    extent = {extent.Least + padding, extent.Preferred + padding};
    if (const auto graphic = rect.GetObject().GetComponent<Graphic>()) {
        const Extent own = axis == 0 ? graphic->MeasureWidth() : graphic->MeasureHeight(rect._size.X);
        extent = {std::max(extent.Least, own.Least), std::max(extent.Preferred, own.Preferred)};
    }
    return extent;
}

Extent Layout::MeasureChildren(const Rect& parent, int axis) {
    const auto& arrangement = parent._arrangement;
    const auto children = InFlow(parent);
    if (arrangement.Kind == Flow::Grid && axis == 1) {
        const auto heights = GridRowHeights(parent, children);
        const float total = Sum(heights) + Gaps(heights.size(), arrangement.Gap.Y);
        return {total, total};
    }

    Extent largest;
    Extent total;
    for (Rect* child : children) {
        const Extent extent = Measure(*child, axis);
        const float margin = child->_placement.Margin.Total(axis);
        largest = {std::max(largest.Least, extent.Least + margin),
                   std::max(largest.Preferred, extent.Preferred + margin)};
        total = {total.Least + extent.Least + margin, total.Preferred + extent.Preferred + margin};
    }
    if (arrangement.Kind == Flow::Grid) {
        // Columns are equally wide, so the widest cell sets them all: 3 columns, a widest cell of
        // 100 and gaps of 10 make 320.
        const auto columns = static_cast<float>(arrangement.Columns);
        const float gaps = Gaps(arrangement.Columns, arrangement.Gap.X);
        return {largest.Least * columns + gaps, largest.Preferred * columns + gaps};
    }
    if (!RunsAlong(arrangement, axis)) return largest;
    const float gaps = Gaps(children.size(), arrangement.Gap[axis]);
    return {arrangement.Scrolls ? 0 : total.Least + gaps, total.Preferred + gaps};
}

// Each row is as tall as its tallest cell with margins; 5 cells in 2 columns make 3 rows. There
// must be at least one column.
std::vector<float> Layout::GridRowHeights(const Rect& parent, const std::vector<Rect*>& cells) {
    std::vector<float> heights;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i % parent._arrangement.Columns == 0) heights.push_back(0);
        heights.back() =
            std::max(heights.back(), Measure(*cells[i], 1).Preferred + cells[i]->_placement.Margin.Total(1));
    }
    return heights;
}

void Layout::Arrange(Rect& parent, int axis) {
    if (std::exchange(parent._arranged[axis], true)) return;
    if (axis == 0) {
        // Heights that were measured or arranged for another width no longer hold. The rects above
        // were arranged on this axis just before, so their flags are cleared too and the second
        // pass gets down to here.
        parent._content[1].reset();
        parent._arranged[1] = false;
    }
    parent._overflows[axis] = false;

    const auto& arrangement = parent._arrangement;
    const float whole = parent._size[axis];
    const Span room{arrangement.Padding.Before[axis], std::max(0.f, whole - arrangement.Padding.Total(axis))};
    const bool line = RunsAlong(arrangement, axis);
    if (line) ArrangeLine(parent, axis, room);
    if (arrangement.Kind == Flow::Grid) ArrangeGrid(parent, axis, room);

    for (Rect* child : parent.Children()) {
        if (child->_placement.Anchor) {
            PlaceAligned(*child, axis, {0, whole}, Align::Center);
        } else if (!line && arrangement.Kind != Flow::Grid) {
            PlaceAligned(*child, axis, room, arrangement.Across);
            if (IsInFlow(*child) && child->_size[axis] > whole + Tolerance) parent._overflows[axis] = true;
        } else if (!IsInFlow(*child)) {
            // A hidden child is sized too, so that code can read it before showing it.
            PlaceWithin(*child, axis, room, 0, false);
        }
    }
}

void Layout::ArrangeLine(Rect& parent, int axis, Span room) {
    const auto& arrangement = parent._arrangement;
    const auto children = InFlow(parent);
    float gap = arrangement.Gap[axis];
    float available = room.Length - Gaps(children.size(), gap);
    for (const Rect* child : children) available -= child->_placement.Margin.Total(axis);

    const auto lengths = ShareLine(children, axis, available, arrangement.Scrolls);
    const float spare = available - Sum(lengths);
    parent._overflows[axis] = spare < -Tolerance && !arrangement.Scrolls;

    float cursor = room.Start;
    if (arrangement.Justify != Align::Between) {
        cursor += std::max(spare, 0.f) * ShareBefore(arrangement.Justify);
    } else if (children.size() > 1) {
        // Three children of 60 with gaps of 10 in a room of 300 leave 100 spare; the gap becomes
        // 60 and they start at 0, 120 and 240.
        gap += std::max(spare, 0.f) / static_cast<float>(children.size() - 1);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Insets& margin = children[i]->_placement.Margin;
        Place(*children[i], axis, {cursor + margin.Before[axis], lengths[i]});
        cursor += margin.Total(axis) + lengths[i] + gap;
    }
}

// Everyone gets what they would like, and those that grow share the rest. When room is short, each gives up the same
// part of what it can spare.
std::vector<float> Layout::ShareLine(const std::vector<Rect*>& children, int axis, float room, bool scrolls) {
    std::vector<float> lengths(children.size());
    std::vector<float> slack(children.size());
    float shares = 0;
    float neededByGrowers = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Length length = children[i]->_placement.Along(axis);
        const Extent extent = Measure(*children[i], axis);
        if (length.Kind == Mode::Grow) {
            shares += length.Value;
            // Growers start at 0, but what they need at least counts towards a shortage, so that
            // the others shrink to make room for them.
            neededByGrowers += extent.Least;
        } else if (length.Kind == Mode::Fraction) {
            lengths[i] = Limited(children[i]->_placement, axis, room * length.Value);
        } else {
            // In a scrolling line an automatic child is at least as long as the room, so it fills
            // the view even when its content is short.
            lengths[i] = scrolls && length.Kind == Mode::Auto ? std::max(extent.Preferred, room) : extent.Preferred;
            slack[i] = extent.Preferred - extent.Least;
        }
    }

    const float shortage = Sum(lengths) + neededByGrowers - room;
    if (shortage > 0 && !scrolls && Sum(slack) > 0) {
        // Preferred 200 and 100, least 100 and 50, in a room of 240: 60 short with a slack of 150
        // gives 0.4, so they become 160 and 80. The cap keeps each at or above its least.
        const float part = std::min(1.f, shortage / Sum(slack));
        for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] -= slack[i] * part;
    }

    const float rest = std::max(0.f, room - Sum(lengths));
    // Weights of 1 and 2 split a rest of 90 into 30 and 60; the limits are applied to each share
    // afterwards.
    for (std::size_t i = 0; i < children.size() && shares > 0; ++i) {
        const auto& placement = children[i]->_placement;
        const Length length = placement.Along(axis);
        if (length.Kind == Mode::Grow) lengths[i] = Limited(placement, axis, rest * length.Value / shares);
    }
    return lengths;
}

void Layout::ArrangeGrid(Rect& parent, int axis, Span room) {
    const auto& arrangement = parent._arrangement;
    const auto cells = InFlow(parent);
    const auto columns = static_cast<std::size_t>(arrangement.Columns);
    const float gap = arrangement.Gap[axis];
    const auto tracks = axis == 1
                            ? GridRowHeights(parent, cells)
                            : std::vector(columns, (room.Length - Gaps(columns, gap)) / static_cast<float>(columns));

    std::vector<float> starts{room.Start};
    // There is one more start than there are tracks: the last, less a gap, is where the grid ends.
    for (const float track : tracks) starts.push_back(starts.back() + track + gap);
    parent._overflows[axis] = starts.back() - gap > room.Start + room.Length + Tolerance;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t track = axis == 0 ? i % columns : i / columns;
        PlaceAligned(*cells[i], axis, {starts[track], tracks[track]}, arrangement.Across);
    }
}

void Layout::PlaceAligned(Rect& rect, int axis, Span room, Align align) {
    if (const auto anchor = rect._placement.Anchor) {
        // An anchor's Y runs the other way from the spans, so 1 means the start of the room.
        PlaceWithin(rect, axis, room, axis == 0 ? anchor->X : 1 - anchor->Y, false);
    } else {
        align = rect._placement.Self.value_or(align);
        // Stretch also gives a position of a half, so a child that its maximum keeps from filling
        // the room is centred in it.
        PlaceWithin(rect, axis, room, ShareBefore(align), align == Align::Stretch);
    }
}

void Layout::PlaceWithin(Rect& rect, int axis, Span room, float position, bool stretch) {
    const auto& placement = rect._placement;
    const Length wanted = placement.Along(axis);
    const float available = std::max(0.f, room.Length - placement.Margin.Total(axis));

    float length = available;
    if (wanted.Kind == Mode::Fraction) {
        length = available * wanted.Value;
    } else if (wanted.Kind == Mode::Fit || (wanted.Kind == Mode::Auto && !stretch)) {
        // What is laid over a rect may well be larger than it: a caption beside a dot.
        const float preferred = Measure(rect, axis).Preferred;
        length = std::min(preferred, placement.Anchor ? std::max(available, CanvasSize[axis]) : available);
    }
    length = wanted.Kind == Mode::Fixed ? wanted.Value : Limited(placement, axis, length);
    // The spare room is split by position: 40 in 100 at a half starts at 30. It may be negative:
    // 140 starts at -20 and reaches out on both sides.
    Place(rect, axis, {room.Start + placement.Margin.Before[axis] + (available - length) * position, length});
}

void Layout::Place(Rect& rect, int axis, Span span) {
    rect._corner[axis] = span.Start;
    // A move alone does not call for arranging the children again, as their corners are measured
    // from this rect; a new size does.
    if (std::exchange(rect._size[axis], span.Length) != span.Length) rect._arranged[axis] = false;
    Arrange(rect, axis);
}

}  // namespace engine
