#include "engine/ui/drawing/Painter.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr float Invisible = 0.5f / 255;
// Edges are smoothed and moved to whole pixels.
constexpr float EdgeAllowance = 2;

// How far a figure may draw outside its area.
float Overhang(const Figure& figure) {
    if (const auto* caption = std::get_if<figures::Caption>(&figure)) return caption->Overhang();
    if (const auto* path = std::get_if<figures::Path>(&figure)) return path->StrokeWidth;
    return 0;
}

// A plain fill that covers all of its clip looks the same however far beyond it reaches, so it is given the clip's own
// box: a shade that moves or scales with its panel then stays the same item from frame to frame.
std::optional<Box> WholeClipFilledBy(const Figure& figure, const Transform& screenFromArea, Vec2 size,
                                     const ClipArea& clip, const Portion& shown) {
    const auto* shape = std::get_if<figures::Shape>(&figure);
    if (!shape || !shape->IsPlain() || shown != Portion{}) return std::nullopt;
    const auto& [xAxis, yAxis, origin] = screenFromArea;
    if (xAxis.Y != 0 || yAxis.X != 0 || xAxis.X <= 0 || yAxis.Y <= 0) return std::nullopt;
    const bool covers = !clip.Limits.IsEmpty() && screenFromArea.Apply(Box{{}, size}).Contains(clip.Limits);
    return covers ? std::optional(clip.Limits) : std::nullopt;
}

}  // namespace

Color Tone::Apply(Color color) const {
    if (Grey) color.R = color.G = color.B = 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
    // The lift lets dark colours brighten visibly too.
    const float lift = std::max(0.f, Brightness - 1) * 0.3f;
    const auto shade = [&](float channel) { return std::clamp(channel * Brightness + lift, 0.f, 1.f); };
    return {shade(color.R), shade(color.G), shade(color.B), color.A};
}

bool DrawItem::HidesAllBeneath() const {
    const auto* shape = std::get_if<figures::Shape>(&What);
    return shape && Alpha >= 1 && shape->Fill.A >= 1 && shape->FillBottom.value_or(shape->Fill).A >= 1 &&
           shape->Radius == 0 && Clip == ClipArea{} && Shown == Portion{} && ScreenFromArea.XAxis.Y == 0 &&
           ScreenFromArea.Apply(Box{{}, Size}).Contains(ScreenBox);
}

void Painter::Draw(const Box& area, Figure figure, Tone tone, Portion shown, float alpha) {
    alpha = std::min(alpha * _appearance.Alpha, 1.f);
    const bool shows = alpha > Invisible;
    if ((!shows && !_faded) || area.IsEmpty()) return;
    const auto& screenFromLocal = _appearance.ScreenFromLocal;
    const Box reach = screenFromLocal.Apply(area.Grown(Overhang(figure))).Intersection(_appearance.Clip.Limits);
    if (reach.IsEmpty()) return;

    const Transform localFromArea{{1, 0}, {0, -1}, {area.Min.X, area.Max.Y}};
    Transform screenFromArea = screenFromLocal * localFromArea;
    Vec2 size = area.Size();
    if (const auto clip = WholeClipFilledBy(figure, screenFromArea, size, _appearance.Clip, shown)) {
        screenFromArea = {{1, 0}, {0, 1}, clip->Min};
        size = clip->Size();
    }
    (shows ? _items : *_faded)
        .push_back({std::move(figure), size, screenFromArea, _appearance.Clip, shown, _appearance.Shading * tone, alpha,
                    reach.Grown(EdgeAllowance)});
}

}  // namespace engine
