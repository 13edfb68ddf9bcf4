#pragma once

#include <string_view>

#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

// The base of tests that build widgets from a template and operate them as a player would.
class WidgetsTest : public EngineTest {
protected:
    engine::SceneObject& Build(std::string_view xml) {
        _root = engine::Template::Parse(xml, "test.xml").Instantiate(nullptr);
        Player.RunFrame();
        return *_root;
    }

    template <class T = engine::Rect>
    T& At(std::string_view path) const {
        return engine::FindChild<T>(*_root, path);
    }

    // From the top left of the screen.
    engine::Box AreaOf(std::string_view path) const { return engine::ScreenFromWorld.Apply(At(path).WorldBounds()); }

    Driver Player;

private:
    engine::Handle<engine::SceneObject> _root;
};

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.X << ", " << point.Y << ")";
}
inline void PrintTo(const Box& box, std::ostream* out) {
    *out << testing::PrintToString(box.Min) << " to " << testing::PrintToString(box.Max);
}

}  // namespace engine
