#pragma once

#include <vector>

#include "engine/ui/drawing/DrawItem.h"

namespace engine {

// What an object inherits from those above it.
struct Appearance {
    Transform ScreenFromLocal = ScreenFromWorld;
    ClipArea Clip;
    Tone Shading;
    float Alpha = 1;
    bool Interactable = true;
    bool TakesInput = true;
};

// What a graphic draws with. Areas are in the space of its rect: origin at the pivot, y up.
class Painter {
public:
    Painter(std::vector<DrawItem>& items, const Appearance& appearance, Box bounds)
        : _items(items), _appearance(appearance), _bounds(bounds) {}

    const Box& Bounds() const { return _bounds; }
    void Draw(const Box& area, Figure figure, Tone tone = {}, Portion shown = {}, float alpha = 1);

private:
    std::vector<DrawItem>& _items;
    const Appearance& _appearance;
    Box _bounds;
};

}  // namespace engine
