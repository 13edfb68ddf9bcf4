#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/drawing/Material.h"
#include "engine/ui/drawing/Sprite.h"
#include "engine/ui/widgets/Graphic.h"

namespace engine {

struct Portion;

// The edge that a partly filled image grows from.
enum class FillOrigin { Left, Right, Bottom, Top, Radial };
// How a sprite meets a rect of another shape.
enum class SpriteFit { Contain, Cover, Stretch };

// A sprite, a glyph of the icon font, or with neither a plain shape, in the graphic's colour.
class Image : public Graphic {
public:
    static constexpr KindMark<Image> OwnKind{ComponentKind::Image};
    Image() { MarkKind(OwnKind.Bit); }

    const SpriteRef& GetSprite() const { return _sprite; }
    // An image whose sprite is null or missing shows nothing.
    void SetSprite(SpriteRef sprite);
    // "Sprites/ClubIcon/101101"
    void SetSprite(std::string_view name) { SetSprite(Sprite::Load(name)); }
    // Gives the rect the size of the sprite.
    void SetNativeSize();

    const std::string& Icon() const { return _icon; }
    // A name in the icon font, such as "settings".
    void SetIcon(std::string name);

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    Material& GetMaterial() { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    // "Materials/Grey"
    void SetMaterial(std::string_view name) { _material = Material::Load(name); }
    void ResetMaterial() { _material = {}; }

    void Paint(Painter& painter) const override;
    Extent MeasureWidth() const override;
    Extent MeasureHeight(float width) const override;

    FillOrigin FillFrom = FillOrigin::Left;
    SpriteFit Fit = SpriteFit::Contain;

    // Of a plain shape.
    float CornerRadius = 0;
    float BorderWidth = 0;
    Color BorderColor;
    bool Hollow = false;               // only the border, in the graphic's colour
    std::optional<Color> BottomColor;  // makes a gradient
    std::optional<Color> LipColor;     // the edge that shows beneath a raised button

private:
    enum class Kind { Shape, Sprite, Icon };

    Portion FilledPortion() const;
    void PaintShape(Painter& painter) const;
    void PaintSprite(Painter& painter) const;
    void PaintIcon(Painter& painter) const;
    void PaintHole(Painter& painter) const;
    void PaintGleam(Painter& painter) const;

    Kind _kind = Kind::Shape;
    SpriteRef _sprite;
    std::string _icon;
    float _fillAmount = 1;
    Material _material;
};

}  // namespace engine
