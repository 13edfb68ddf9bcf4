/*
 * Measures and draws an image in one of three ways: as a shape, a sprite or an icon. SetSprite and
 * SetIcon pick the way and ask for a new layout when the measured size may differ. Paint then
 * chooses the routine, and FilledPortion tells each of the three which part the fill amount leaves
 * visible. A material with a hole replaces all of this, while its shine is laid on top.
 */
#include "engine/ui/widgets/Image.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/Painter.h"

namespace engine {
namespace {

constexpr float DefaultIconSize = 36;
constexpr float LipHeight = 5;
constexpr double GleamPeriod = 2.6;
constexpr double GleamSeconds = 0.7;

Box Centered(const Box& bounds, Vec2 size) {
    return {bounds.Center() - size / 2, bounds.Center() + size / 2};
}

Tone ToneOf(const Material& material) {
    return {material.Grey, material.Brightness};
}

}  // namespace

void Image::SetSprite(SpriteRef sprite) {
    if (_kind == Kind::Sprite && _sprite == sprite) return;
    _kind = Kind::Sprite;
    _sprite = std::move(sprite);
    GetRect().InvalidateLayout();
}

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite->NativeSize);
}

void Image::SetIcon(std::string name) {
    _icon = std::move(name);
    _sprite = nullptr;
    // Icons measure the same whatever their name, so only the change from another kind needs a
    // layout.
    if (std::exchange(_kind, Kind::Icon) != Kind::Icon) GetRect().InvalidateLayout();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
}

Extent Image::MeasureWidth() const {
    const Length height = GetRect().GetPlacement().Height;
    const Vec2 natural = _sprite ? _sprite->NativeSize : Vec2{DefaultIconSize, DefaultIconSize};
    if (!_sprite && _kind != Kind::Icon) return {};
    // Under a fixed height the width follows the proportions: a 64 by 32 sprite held to a height
    // of 16 asks for 32.
    const float width = height.Kind == Length::Mode::Fixed ? height.Value * natural.X / natural.Y : natural.X;
    return {width, width};
}

Extent Image::MeasureHeight(float width) const {
    if (!_sprite && _kind != Kind::Icon) return {};
    const Vec2 natural = _sprite ? _sprite->NativeSize : Vec2{DefaultIconSize, DefaultIconSize};
    const bool widthIsGiven = GetRect().GetPlacement().Width.Kind != Length::Mode::Auto;
    // An automatic width does not enlarge the image: offered 100, a 64 by 32 sprite takes 64 and
    // is 32 high, while a set width of 100 makes it 50 high.
    const float height = (widthIsGiven ? width : std::min(width, natural.X)) * natural.Y / natural.X;
    return {height, height};
}

Portion Image::FilledPortion() const {
    switch (FillFrom) {
        case FillOrigin::Left: return {{{0, 0}, {_fillAmount, 1}}};
        case FillOrigin::Right: return {{{1 - _fillAmount, 0}, {1, 1}}};
        case FillOrigin::Top: return {{{0, 0}, {1, _fillAmount}}};
        case FillOrigin::Bottom: return {{{0, 1 - _fillAmount}, {1, 1}}};
        case FillOrigin::Radial: break;
    }
    return {.Sweep = _fillAmount};
}

void Image::Paint(Painter& painter) const {
    if (_material.Hole) return PaintHole(painter);
    if (_fillAmount <= 0) return;
    switch (_kind) {
        case Kind::Shape: PaintShape(painter); break;
        case Kind::Sprite: PaintSprite(painter); break;
        case Kind::Icon: PaintIcon(painter); break;
    }
    if (_material.Shine) PaintGleam(painter);
}

void Image::PaintShape(Painter& painter) const {
    // A partly filled bar is a shorter bar, so that its end stays round.
    const auto [share, sweep] = FilledPortion();
    const Box& bounds = painter.Bounds();
    const Vec2 size = bounds.Size();
    // Shares count down from the top while the box counts up: in a box from 0 to 100, a Top fill
    // of 0.25 covers 75 to 100.
    const Box area{{bounds.Min.X + size.X * share.Min.X, bounds.Max.Y - size.Y * share.Max.Y},
                   {bounds.Min.X + size.X * share.Max.X, bounds.Max.Y - size.Y * share.Min.Y}};

    const Tone tone = ToneOf(_material);
    // Drawn first, so that the shape lies over all but the 5 units that stick out below.
    if (LipColor) painter.Draw(area.Moved({0, -LipHeight}), figures::Shape{*LipColor, CornerRadius}, tone, {}, Alpha());
    const Color solid = GetColor().WithAlpha(1);
    const figures::Shape shape{Hollow ? Color::Clear : solid, CornerRadius, BottomColor, BorderWidth,
                               Hollow ? solid : BorderColor};
    painter.Draw(area, shape, tone, {.Sweep = sweep}, Alpha());
}

void Image::PaintSprite(Painter& painter) const {
    if (!_sprite) return;
    const Vec2 room = painter.Bounds().Size();
    const Vec2 native = _sprite->NativeSize;
    // A 50 by 50 sprite in a 100 by 50 room has the ratios 2 and 1: Contain draws it 50 by 50,
    // Cover 100 by 100.
    const auto [smaller, larger] = std::minmax({room.X / native.X, room.Y / native.Y});
    const Vec2 size = Fit == SpriteFit::Stretch ? room : native * (Fit == SpriteFit::Cover ? larger : smaller);

    Portion shown = FilledPortion();
    if (Fit == SpriteFit::Cover) {
        // Trims what exceeds the room equally at both ends: 100 drawn in 50 loses 0.25 at each.
        // Intersecting keeps the limit of the fill as well.
        const Vec2 cut{(1 - room.X / size.X) / 2, (1 - room.Y / size.Y) / 2};
        shown.Share = shown.Share.Intersection({cut, Vec2{1, 1} - cut});
    }
    painter.Draw(Centered(painter.Bounds(), size), figures::Picture{_sprite, GetColor().WithAlpha(1)},
                 ToneOf(_material), shown, Alpha());
}

void Image::PaintIcon(Painter& painter) const {
    static const Font iconFont = Theme::GetFont("icons");
    if (_icon.empty()) return;
    const float size = std::min(painter.Bounds().Size().X, painter.Bounds().Size().Y);
    const TextBlock glyph{.Content = _icon, .Rich = false, .Face = iconFont, .Size = size};
    painter.Draw(Centered(painter.Bounds(), {size, size}), figures::Caption{glyph, GetColor().WithAlpha(1)},
                 ToneOf(_material), FilledPortion(), Alpha());
}

void Image::PaintHole(Painter& painter) const {
    const Box& bounds = painter.Bounds();
    const Color shade = _material.ShadeColor.value_or(GetColor());
    // The hole takes its centre from the top left corner with Y downwards, while the material's is
    // in the coordinates of the bounds.
    const Vec2 center{_material.Center.X - bounds.Min.X, bounds.Max.Y - _material.Center.Y};
    painter.Draw(bounds, figures::Hole{shade.WithAlpha(1), center, _material.Radius}, {}, {}, shade.A);
}

void Image::PaintGleam(Painter& painter) const {
    // The gleam crosses in the first 0.7 seconds of each 2.6: at 0.35 the progress is 0.5, and
    // from 1 on nothing is drawn.
    const auto progress = static_cast<float>(std::fmod(Clock::Time(), GleamPeriod) / GleamSeconds);
    if (progress < 1) painter.Draw(painter.Bounds(), figures::Gleam{progress, CornerRadius}, {}, {}, Alpha());
}

}  // namespace engine
