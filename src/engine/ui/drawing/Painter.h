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
    // What a fade hides for now goes to `faded`, if given.
    Painter(std::vector<DrawItem>& items, const Appearance& appearance, Box bounds,
            std::vector<DrawItem>* faded = nullptr)
        : _items(items), _faded(faded), _appearance(appearance), _bounds(bounds) {}

    const Box& Bounds() const { return _bounds; }
    void Draw(const Box& area, Figure figure, Tone tone = {}, Portion shown = {}, float alpha = 1);

private:
    std::vector<DrawItem>& _items;
    std::vector<DrawItem>* _faded;
    const Appearance& _appearance;
    Box _bounds;
};

}  // namespace engine
