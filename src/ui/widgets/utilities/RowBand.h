#pragma once

#include "engine/ui/widgets/Image.h"

// Stripes a list: colours one row's background by whether the row's index is even or odd.
class RowBand {
public:
    // The two light bands, which need dark text.
    static constexpr engine::Color Grey = engine::Color::FromRgb(0xAFB2B5);
    static constexpr engine::Color Pale = engine::Color::FromRgb(0xD8D9DA);

    // Remembers the colour that the template gave the background.
    explicit RowBand(engine::Image& background) : _background(background), _color(background.GetColor()) {}

    // The template's colour with its alpha multiplied.
    void Fade(int index, float even, float odd) const {
        Paint(index, _color.WithAlpha(_color.A * even), _color.WithAlpha(_color.A * odd));
    }
    void Paint(int index, engine::Color even, engine::Color odd) const {
        _background->SetColor(index % 2 == 0 ? even : odd);
    }

private:
    engine::Handle<engine::Image> _background;
    engine::Color _color;
};
