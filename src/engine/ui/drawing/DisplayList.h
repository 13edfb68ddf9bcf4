#pragma once

#include <vector>

#include "engine/ui/drawing/DrawItem.h"
#include "engine/ui/drawing/Painter.h"

namespace engine {

class Control;
class Rect;
class SceneObject;
class Text;

// The scene at one moment, bottom first: what is drawn and what can be tapped. Its pointers last until the scene next
// changes; its items stand alone.
class DisplayList {
public:
    struct Target {
        Rect* Area;
        Control* Responder;  // null when taps just stop here
        Transform ScreenFromLocal;
        Box Visible;  // in screen units
    };
    struct Hit {
        Rect* Target = nullptr;
        Control* Responder = nullptr;
    };
    struct ShownText {
        const Text* Source;
        // Part of it cannot be read, and scrolling would not help.
        bool Clipped;
    };

    static DisplayList Capture();

    // Parts that are hidden now and may soon show, such as the screen that a button opens: while one is listed, the
    // frames with nothing to draw make the pictures that it will need. Listed until taken off or destroyed.
    static void DrawAhead(Rect& rect);
    static void StopDrawingAhead(const Rect& rect);
    // The items of the listed parts that are hidden, as they would be drawn if they showed.
    static std::vector<DrawItem> CaptureAhead();
    // What a hidden part draws has changed, as when its texts are set or a list is filled ahead: the frames with
    // nothing to draw capture the listed parts again, as when the list changes. For a change made once, not every
    // frame, as each such change costs the drawing ahead a frame.
    static void ChangedAhead();
    // Changes whenever the list does, and with ChangedAhead.
    static int AheadVersion();

    const std::vector<DrawItem>& Items() const { return _items; }
    // Items that a fade hides for now, and which may soon show.
    const std::vector<DrawItem>& Faded() const { return _faded; }
    const std::vector<Target>& Targets() const { return _targets; }
    std::vector<ShownText> Texts() const;

    // What a tap on that point of the screen would reach.
    Hit HitAt(Vec2 point) const;
    // The parts of the screen that look different from `before`, as a few boxes with little between them that stayed
    // the same; none when nothing changed.
    std::vector<Box> ChangedSince(const std::vector<DrawItem>& before) const;

private:
    void AddRoots(const SceneObject& object);
    void Add(Rect& rect, const Rect* parent, Appearance appearance);
    void AddGraphics(Rect& rect, const Appearance& appearance);
    void AddTarget(Rect& rect, const Appearance& appearance);

    std::vector<DrawItem> _items;
    std::vector<DrawItem> _faded;
    std::vector<Target> _targets;
    std::vector<const Text*> _texts;
    std::vector<std::pair<Rect*, Appearance>> _raised;
};

}  // namespace engine
