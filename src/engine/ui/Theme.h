#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/drawing/TextBlock.h"

namespace engine {

struct TemplateNode;

// The named colours, fonts, styles and shared pieces of assets/theme/. An unknown name throws.
namespace Theme {

// "amber", "black/60" for 60% opacity, or "#RRGGBB".
Color GetColor(std::string_view name);
Font GetFont(std::string_view name);
// Every font that the theme names.
std::vector<Font> Fonts();
const TemplateNode* FindStyle(std::string_view name);
// From the theme, or else from "Pieces/<name>.xml".
const TemplateNode* FindPiece(std::string_view name);

}  // namespace Theme
}  // namespace engine
