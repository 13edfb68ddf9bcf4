/*
 * Looks up colours, fonts, styles and pieces by name in one table, which is read from two XML
 * files at the first lookup and then kept. A lookup goes through Find, which picks the definitions
 * of a tag and then the entry of a name. The pointers it hands out lead into that table, which
 * grows when a piece is loaded from a file of its own.
 */
#include "engine/ui/Theme.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/ui/templates/TemplateNode.h"
#include "engine/ui/templates/Values.h"

namespace engine::Theme {
namespace {

using Definitions = std::map<std::string, TemplateNode, std::less<>>;

// By tag, then by name.
std::map<std::string, Definitions> ReadTheme() {
    std::map<std::string, Definitions> theme;
    for (const std::string file : {"theme/theme.xml", "theme/pieces.xml"}) {
        const auto root = TemplateNode::Load(file);
        if (!root) throw TemplateError(file + " is missing");
        for (const auto& node : root->Children) {
            // A colour and a font may share a name, but two elements of one tag may not, even
            // across the two files.
            if (!theme[node.Tag].emplace(node.Get("name"), node).second) node.Fail("this name is taken");
        }
    }
    return theme;
}

Definitions& All(const std::string& tag) {
    static auto theme = ReadTheme();
    // A tag that neither file uses gets an empty set here, so a lookup in it simply finds nothing.
    return theme[tag];
}

const TemplateNode* Find(const std::string& tag, std::string_view name) {
    const auto& definitions = All(tag);
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

}  // namespace

Color GetColor(std::string_view name) {
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        float percent = 0;
        ParseValue(name.substr(slash + 1), percent);
        // For "black/60" this looks up "black" and gives it an alpha of 60 / 100 = 0.6.
        return GetColor(name.substr(0, slash)).WithAlpha(percent / 100);
    }
    const auto* named = Find("Color", name);
    // The theme's names come first; anything else must itself be readable as a colour.
    const auto color = Color::Parse(named ? named->Get("value") : std::string(name));
    if (!color) throw std::invalid_argument(fmt::format("the theme has no colour \"{}\"", name));
    return *color;
}

Font GetFont(std::string_view name) {
    const auto* node = Find("Font", name);
    if (!node) throw std::invalid_argument(fmt::format("the theme has no font \"{}\"", name));
    Font font{.Family = node->Get("family")};
    ParseValue(node->Get("weight"), font.Weight);
    ParseValue(node->Find("drop").value_or("0"), font.Drop);
    return font;
}

std::vector<Font> Fonts() {
    std::vector<Font> fonts;
    for (const auto& [name, node] : All("Font")) fonts.push_back(GetFont(name));
    return fonts;
}

const TemplateNode* FindStyle(std::string_view name) {
    return Find("Style", name);
}

const TemplateNode* FindPiece(std::string_view name) {
    if (const auto* known = Find("Piece", name)) return known;
    auto piece = TemplateNode::Load(fmt::format("Pieces/{}.xml", name));
    if (!piece) return nullptr;
    if (piece->Tag != "Piece") piece->Fail("the root of this file must be <Piece>");
    // Kept, so each file is loaded once. Adding to a map moves none of its entries, so pointers
    // given out earlier stay good.
    return &All("Piece").emplace(name, std::move(*piece)).first->second;
}

}  // namespace engine::Theme
