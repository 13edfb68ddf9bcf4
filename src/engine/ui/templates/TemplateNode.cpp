/*
 * Turns XML text into a tree of TemplateNode values that no longer need the parser. Load fetches
 * the resource and hands it to Parse, which lets pugixml read it and then has Convert copy the
 * elements depth first. One LineCounter goes through the whole recursion, and mistakes leave
 * through Fail as a TemplateError.
 */
#include "engine/ui/templates/TemplateNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Resources.h"
#include "engine/Strings.h"

namespace engine {
namespace {

// Turns offsets into line numbers; they must be asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : _text(text) {}

    int LineAt(std::ptrdiff_t offset) {
        for (; std::cmp_less(_read, offset) && _read < _text.size(); ++_read) _line += _text[_read] == '\n';
        return _line;
    }

private:
    std::string_view _text;
    std::size_t _read = 0;
    int _line = 1;
};

// Text may be wrapped and indented in the file; "\n" written out is a line break.
std::string Unwrapped(std::string_view text) {
    std::vector<std::string> lines;
    for (const auto& line : Strings::Split(text, '\n')) {
        if (const auto trimmed = Strings::Trim(line); !trimmed.empty()) lines.emplace_back(trimmed);
    }
    // Written-out breaks are replaced last; any earlier they would be split on and joined again as
    // spaces.
    return Strings::ReplaceAll(Strings::Join(lines, " "), "\\n", "\n");
}

TemplateNode Convert(pugi::xml_node element, const std::string& file, LineCounter& lines) {
    // The line is asked for before the children are converted, because their offsets lie further
    // on.
    TemplateNode node{.Tag = element.name(), .File = file, .Line = lines.LineAt(element.offset_debug())};
    for (const auto attribute : element.attributes()) {
        // Set would silently replace the first value, so a repeat has to be caught before it.
        if (node.Find(attribute.name())) node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        node.Set(attribute.name(), attribute.value());
    }
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_element) {
            node.Children.push_back(Convert(child, file, lines));
        } else {
            // Text on both sides of a child element is joined with nothing between: "a<b/>c" gives
            // "ac".
            node.Content += Unwrapped(child.value());
        }
    }
    return node;
}

}  // namespace

std::optional<std::string> TemplateNode::Find(std::string_view attribute) const {
    for (const auto& [name, value] : Attributes) {
        if (name == attribute) return value;
    }
    return std::nullopt;
}

std::string TemplateNode::Get(std::string_view attribute) const {
    auto value = Find(attribute);
    if (!value) Fail(fmt::format("<{}> needs \"{}\"", Tag, attribute));
    return std::move(*value);
}

void TemplateNode::Set(std::string_view attribute, std::string value) {
    // Taking the old entry out first keeps each name unique; a replaced attribute moves to the
    // end.
    Take(attribute);
    Attributes.emplace_back(attribute, std::move(value));
}

std::optional<std::string> TemplateNode::Take(std::string_view attribute) {
    auto value = Find(attribute);
    if (value) std::erase_if(Attributes, [&](const auto& entry) { return entry.first == attribute; });
    return value;
}

void TemplateNode::Fail(std::string_view message) const {
    throw TemplateError(fmt::format("{}:{}: {}", File, Line, message));
}

TemplateNode TemplateNode::Parse(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    LineCounter lines(xml);
    const auto result = document.load_buffer(xml.data(), xml.size());
    // This node exists only to lend Fail the file and the line. Fail throws, so Convert sees only
    // a document that was parsed.
    if (!result) TemplateNode{.File = file, .Line = lines.LineAt(result.offset)}.Fail(result.description());
    return Convert(document.document_element(), file, lines);
}

std::optional<TemplateNode> TemplateNode::Load(const std::string& file) {
    const auto xml = Resources::Load(file);
    if (!xml) return std::nullopt;
    return Parse(*xml, file);
}

}  // namespace engine
