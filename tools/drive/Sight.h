#pragma once

#include <string>
#include <vector>

#include "engine/ui/Geometry.h"

// What a player could read and tap at one moment. A path is the names from the panel down, joined by "/"; the second of
// two equal paths ends in "#2".
struct Sight {
    struct Text {
        std::string Path;
        std::string Content;  // without tags
        bool Clipped = false;
    };
    struct Button {
        std::string Path;
        engine::Vec2 Point;  // where a tap reaches it, in screen units
    };

    // Each bottom first. Texts under an opaque page or scrolled out of view are left out.
    std::vector<std::string> Panels;
    std::vector<Text> Texts;
    std::vector<Button> Buttons;

    static Sight Take();
};
