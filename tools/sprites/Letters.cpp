#include "sprites/Letters.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <pugixml.hpp>

#include "engine/Strings.h"
#include "engine/desktop/LetterOutlines.h"

namespace sprites {
namespace {

using namespace engine;
using LetterOutlines::Letters;

// What lays out or draws the letters, and is left out of the path: the path is given its own fill-rule and
// shape-rendering.
constexpr std::string_view Known =
    "x y font-family font-size font-weight font-style text-anchor xml:space text-rendering fill-rule shape-rendering";
// What would change the letters in a way that is not followed here.
constexpr std::string_view Unknown =
    "dx dy rotate textLength lengthAdjust font font-variant font-stretch font-size-adjust font-feature-settings "
    "font-variation-settings font-kerning kerning letter-spacing word-spacing text-decoration writing-mode direction "
    "unicode-bidi baseline-shift dominant-baseline alignment-baseline glyph-orientation-horizontal "
    "glyph-orientation-vertical text-orientation marker marker-start marker-mid marker-end";

// Whether the name is one of the words.
bool IsOneOf(std::string_view name, std::string_view words) {
    const auto names = Strings::Split(words, ' ');
    return std::ranges::find(names, name) != names.end();
}

// The declarations of a style attribute, in order.
std::vector<std::pair<std::string, std::string>> Declarations(std::string_view style) {
    std::vector<std::pair<std::string, std::string>> declarations;
    for (const auto& declaration : Strings::SplitNonEmpty(style, ';')) {
        const auto colon = declaration.find(':');
        if (Strings::Trim(declaration).empty()) continue;
        if (colon == std::string::npos) throw std::runtime_error("the style \"" + std::string(style) + "\" is unclear");
        declarations.emplace_back(Strings::Trim(std::string_view(declaration).substr(0, colon)),
                                  Strings::Trim(std::string_view(declaration).substr(colon + 1)));
    }
    return declarations;
}

// An element's own value of a property, where a style declaration outweighs an attribute.
std::optional<std::string> OwnValue(pugi::xml_node element, std::string_view name) {
    std::optional<std::string> value;
    if (const auto attribute = element.attribute(std::string(name).c_str())) value = attribute.value();
    for (auto& [property, declared] : Declarations(element.attribute("style").value()))
        if (property == name) value = declared;
    if (value && Strings::Trim(*value) == "inherit") return std::nullopt;
    return value ? std::optional(std::string(Strings::Trim(*value))) : std::nullopt;
}

// The value that the element has or inherits.
std::optional<std::string> Value(pugi::xml_node element, std::string_view name) {
    for (auto node = element; node.type() == pugi::node_element; node = node.parent())
        if (auto value = OwnValue(node, name)) return value;
    return std::nullopt;
}

std::string Describe(pugi::xml_node text) {
    return "the <text> of \"" + std::string(text.child_value()) + "\"";
}

// A length in the picture's units: a number, perhaps in pixels.
double Length(pugi::xml_node text, std::string_view name, std::string_view value) {
    std::string_view number = value;
    if (number.ends_with("px")) number.remove_suffix(2);
    if (const auto parsed = Strings::ParseDouble(number)) return *parsed;
    throw std::runtime_error(Describe(text) + " has a " + std::string(name) + " of \"" + std::string(value) +
                             "\", which is not one number of the picture's units");
}

int WeightOf(pugi::xml_node text) {
    const auto weight = Value(text, "font-weight").value_or("normal");
    if (weight == "normal") return 400;
    if (weight == "bold") return 700;
    if (const auto number = Strings::ParseInt(weight); number && *number >= 1 && *number <= 1000) return *number;
    throw std::runtime_error(Describe(text) + " has a font-weight of \"" + weight + "\"");
}

// The value of a property that names one of a few choices; the first is the initial one.
template <class Choice>
Choice ChoiceOf(pugi::xml_node text, std::string_view property,
                std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    const auto value = Value(text, property);
    if (!value) return choices.begin()->second;
    for (const auto& [name, choice] : choices)
        if (name == *value) return choice;
    throw std::runtime_error(Describe(text) + " has a " + std::string(property) + " of \"" + *value + "\"");
}

// The families as Pango takes them: without quotes, separated by commas.
std::string FamilyOf(pugi::xml_node text) {
    const auto families = Value(text, "font-family");
    if (!families) throw std::runtime_error(Describe(text) + " has no font-family");
    std::vector<std::string> names;
    for (const auto& family : Strings::Split(*families, ',')) {
        std::string_view name = Strings::Trim(family);
        if (name.size() >= 2 && (name.front() == '\'' || name.front() == '"') && name.back() == name.front())
            name = name.substr(1, name.size() - 2);
        names.emplace_back(name);
    }
    return Strings::Join(names, ",");
}

// The characters as SVG 1.1 keeps them, without xml:space="preserve": no line breaks, tabs as spaces, no spaces at
// the ends and never two together. With it, line breaks and tabs are spaces.
std::string ContentOf(pugi::xml_node text) {
    std::string raw;
    for (const auto child : text.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            raw += child.value();
        } else if (child.type() == pugi::node_element) {
            throw std::runtime_error(Describe(text) + " holds a <" + child.name() + ">");
        }
    }
    const bool preserve = Value(text, "xml:space") == "preserve";
    std::string content;
    for (const char c : raw) {
        if (c == '\n' || c == '\r') {
            if (preserve) content += ' ';
        } else if (c == '\t' || c == ' ') {
            if (preserve || (!content.empty() && content.back() != ' ')) content += ' ';
        } else {
            content += c;
        }
    }
    if (!preserve && content.ends_with(' ')) content.pop_back();
    return content;
}

double Coordinate(pugi::xml_node text, const char* name) {
    const std::string value(Strings::Trim(text.attribute(name).value()));
    if (value.empty()) return 0;
    return Length(text, name, value);
}

Letters LettersOf(pugi::xml_node text) {
    return {.Content = ContentOf(text),
            .Family = FamilyOf(text),
            .Weight = WeightOf(text),
            .Slant = ChoiceOf<LetterOutlines::Slant>(text, "font-style",
                                                     {{"normal", LetterOutlines::Slant::Normal},
                                                      {"italic", LetterOutlines::Slant::Italic},
                                                      {"oblique", LetterOutlines::Slant::Oblique}}),
            .Size = Length(text, "font-size", Value(text, "font-size").value_or("12")),
            .X = Coordinate(text, "x"),
            .Y = Coordinate(text, "y"),
            .Anchor = ChoiceOf<LetterOutlines::Anchor>(text, "text-anchor",
                                                       {{"start", LetterOutlines::Anchor::Start},
                                                        {"middle", LetterOutlines::Anchor::Middle},
                                                        {"end", LetterOutlines::Anchor::End}})};
}

void CheckFollowed(pugi::xml_node text) {
    for (auto node = text; node.type() == pugi::node_element; node = node.parent()) {
        // What is used elsewhere inherits from where it is used, not from its parents here.
        if (std::string_view(node.name()) == "defs" || std::string_view(node.name()) == "symbol")
            throw std::runtime_error(Describe(text) + " lies in a <" + node.name() + ">, which is not laid out here");
        for (const auto& name : Strings::Split(Unknown, ' ')) {
            if (OwnValue(node, name)) {
                throw std::runtime_error(Describe(text) + " has a " + name + ", which is not laid out here");
            }
        }
    }
}

// librsvg fills letters by the nonzero rule whatever their fill-rule, and smooths them unless their text-rendering
// asks for speed. The path says so where what it inherits would say otherwise.
void SetDrawing(pugi::xml_node text, pugi::xml_node path) {
    const auto parent = text.parent();
    if (Value(parent, "fill-rule").value_or("nonzero") != "nonzero") path.append_attribute("fill-rule") = "nonzero";
    const bool rough = Value(text, "text-rendering") == "optimizeSpeed";
    const auto shapes = Value(parent, "shape-rendering").value_or("auto");
    if (rough != (shapes == "optimizeSpeed" || shapes == "crispEdges"))
        path.append_attribute("shape-rendering") = rough ? "optimizeSpeed" : "auto";
}

// Replaces the <text> with its path, or with nothing when it has no letters to show.
void Outline(pugi::xml_node text) {
    CheckFollowed(text);
    const std::string data = LetterOutlines::PathOf(LettersOf(text));
    auto parent = text.parent();
    if (data.empty()) {
        parent.remove_child(text);
        return;
    }
    // An element of the SVG namespace under a prefix keeps it.
    const std::string_view element = text.name();
    const std::string pathName = std::string(element.substr(0, element.size() - 4)) + "path";
    auto path = parent.insert_child_before(pathName.c_str(), text);
    path.append_attribute("d") = data.c_str();
    for (const auto attribute : text.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "style") {
            std::string kept;
            for (const auto& [property, value] : Declarations(attribute.value())) {
                if (IsOneOf(property, Known)) continue;
                kept += (kept.empty() ? "" : ";") + property + ":" + value;
            }
            if (!kept.empty()) path.append_attribute("style") = kept.c_str();
        } else if (!IsOneOf(name, Known)) {
            path.append_attribute(attribute.name()) = attribute.value();
        }
    }
    SetDrawing(text, path);
    parent.remove_child(text);
}

}  // namespace

std::string OutlineLetters(std::string_view svg) {
    pugi::xml_document document;
    constexpr unsigned Parsing = pugi::parse_full | pugi::parse_ws_pcdata;
    if (const auto parsed = document.load_buffer(svg.data(), svg.size(), Parsing); !parsed)
        throw std::runtime_error(std::string("the SVG is not XML: ") + parsed.description());
    std::vector<pugi::xml_node> texts;
    for (const auto found : document.select_nodes("//*[local-name()='text']")) texts.push_back(found.node());
    if (!texts.empty() && document.select_node("//*[local-name()='style']"))
        throw std::runtime_error("the SVG has a style sheet, which may change its letters");
    for (const auto text : texts) Outline(text);
    std::ostringstream written;
    document.save(written, "", pugi::format_raw | pugi::format_no_declaration);
    // What follows the last element is not kept; a line's end is all that stencils have there.
    if (svg.ends_with('\n')) written << '\n';
    return written.str();
}

}  // namespace sprites
