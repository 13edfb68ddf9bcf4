/*
 * Rewrites a template's node tree so that no shorthand is left in it. Expand appends its result to
 * a list, since one node may give none (a false condition), one, or several (a repeat). A use of a
 * piece becomes a copy of the piece's body with arguments and slots filled in, and that copy goes
 * through Expand again, so pieces may use other pieces. A single Expander serves the whole walk
 * and gathers the file's own pieces as it meets them, so a definition has to come before its uses.
 */
#include "engine/ui/templates/Expander.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/ui/Theme.h"
#include "engine/ui/templates/Elements.h"
#include "engine/ui/templates/Values.h"

namespace engine {
namespace {

using Nodes = std::vector<TemplateNode>;
using Arguments = std::map<std::string, std::string, std::less<>>;

// Depth grows with plain nesting too, not just with pieces and repeats.
constexpr int DeepestNesting = 100;
constexpr int MostRepeats = 1000;

// Braces around anything but an argument's name stay as they are.
std::string Substituted(std::string_view text, const Arguments& arguments) {
    // The search goes on behind each inserted value, so braces inside a value are not resolved
    // again: with a="{b}" and b="1", "{a}-{b}" gives "{b}-1".
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const auto found = arguments.find(text.substr(open + 1, close - open - 1));
        result += text.substr(0, open);
        result += found == arguments.end() ? text.substr(open, close - open + 1) : std::string_view(found->second);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// An attribute that is left empty counts as not given.
void Substitute(TemplateNode& node, const Arguments& arguments) {
    for (auto& [name, value] : node.Attributes) value = Substituted(value, arguments);
    // An empty `if` has to stay: it counts as false, whereas a missing one counts as true. So
    // if="{show}" with an empty `show` leaves the element out.
    std::erase_if(node.Attributes, [](const auto& attribute) {
        return attribute.second.empty() && attribute.first != "if" && attribute.first != "unless";
    });
    node.Content = Substituted(node.Content, arguments);
    for (auto& child : node.Children) Substitute(child, arguments);
}

// A mistake inside a piece comes from its arguments, so it is reported where the piece is used.
void Relocate(TemplateNode& node, const TemplateNode& use) {
    node.File = use.File;
    node.Line = use.Line;
    for (auto& child : node.Children) Relocate(child, use);
}

// Moves the elements out of `given` that the <Slot>s below `node` ask for.
void FillSlots(TemplateNode& node, Nodes& given) {
    Nodes children;
    for (auto& child : node.Children) {
        if (child.Tag != "Slot") {
            FillSlots(children.emplace_back(std::move(child)), given);
            continue;
        }
        // A <Slot> without a name compares nothing with nothing, and so takes the elements that
        // have no `slot`.
        const auto belongs = [name = child.Find("name")](const TemplateNode& item) {
            return item.Find("slot") == name;
        };
        for (const auto& item : given) {
            // Copied rather than moved, because the erase below tests the same items again.
            if (belongs(item)) children.emplace_back(item).Take("slot");
        }
        // What is taken leaves `given`, so a second <Slot> of the same name gets nothing, and
        // ExpandPiece finds only the leftovers there.
        std::erase_if(given, belongs);
    }
    node.Children = std::move(children);
}

// Only "" and "false" are false; "0" and "no" count as true.
bool IsTrue(const std::string& condition) {
    return !condition.empty() && condition != "false";
}

// What the element says itself wins, then the last style named.
void ApplyStyles(TemplateNode& node, const std::string& names) {
    // An attribute is set only where none is present, so the first writer wins and the names are
    // walked backwards. With style="a b", b goes first, then the styles that b itself builds on,
    // and a only fills what is still open.
    auto styles = Strings::SplitNonEmpty(names, ' ');
    std::ranges::reverse(styles);
    for (const auto& name : styles) {
        const auto* style = Theme::FindStyle(name);
        if (!style) node.Fail(fmt::format("the theme has no style \"{}\"", name));
        for (const auto& [attribute, value] : style->Attributes) {
            if (attribute != "name" && attribute != "style" && !node.Find(attribute)) node.Set(attribute, value);
        }
        ApplyStyles(node, style->Find("style").value_or(""));
    }
}

// `each` wins over `count`. Otherwise the values count up from `from`, 1 by default: count="3"
// from="5" gives 5, 6, 7. A count of zero or below gives no values.
std::vector<std::string> RepeatValues(const TemplateNode& repeat) {
    if (const auto each = repeat.Find("each")) return SplitValues(*each);
    const auto count = Strings::ParseInt(repeat.Get("count"));
    const auto from = Strings::ParseInt(repeat.Find("from").value_or("1"));
    if (!count || !from || *count > MostRepeats) repeat.Fail("\"count\" and \"from\" must be small whole numbers");
    std::vector<std::string> values;
    for (std::int64_t i = 0; i < *count; ++i) values.push_back(std::to_string(*from + i));
    return values;
}

// Walks one file, keeping the pieces that it defines for itself.
class Expander {
public:
    void Expand(TemplateNode node, Nodes& into, int depth) {
        if (depth > DeepestNesting) node.Fail("a piece seems to contain itself");
        if (node.Tag == "Piece") {
            // Stored unexpanded and before its conditions are looked at. A later piece of the same
            // name replaces this one for the uses that follow.
            _ownPieces[node.Get("name")] = node;
            return;
        }
        const bool wanted = IsTrue(node.Take("if").value_or("true"));
        if (IsTrue(node.Take("unless").value_or("false")) || !wanted) return;
        if (node.Tag == "Repeat") return ExpandRepeat(node, into, depth);

        // Styles come before the piece lookup, so that an attribute from a style can serve as an
        // argument of the piece.
        ApplyStyles(node, node.Take("style").value_or(""));
        if (const auto* piece = FindPiece(node.Tag)) return ExpandPiece(*piece, std::move(node), into, depth);
        // A style named like the tag comes last and thus yields to the element's own attributes
        // and to its named styles.
        if (Theme::FindStyle(node.Tag)) ApplyStyles(node, node.Tag);
        // The old children are detached first, because the expanded ones are collected in the same
        // list.
        for (auto& child : std::exchange(node.Children, {})) Expand(std::move(child), node.Children, depth + 1);
        into.push_back(std::move(node));
    }

private:
    const TemplateNode* FindPiece(const std::string& tag) const {
        // Basic elements go first, so a piece named like one is never used; the file's own pieces
        // go before the theme's.
        if (IsElement(tag)) return nullptr;
        const auto own = _ownPieces.find(tag);
        return own != _ownPieces.end() ? &own->second : Theme::FindPiece(tag);
    }

    void ExpandRepeat(const TemplateNode& repeat, Nodes& into, int depth) {
        for (const auto& value : RepeatValues(repeat)) {
            for (auto child : repeat.Children) {
                // The value is filled in before Expand, so conditions and piece arguments can use
                // it. It also reaches into nested repeats: if both use the default "i", the outer
                // value replaces the inner {i} too.
                Substitute(child, {{repeat.Find("var").value_or("i"), value}});
                Expand(std::move(child), into, depth + 1);
            }
        }
    }

    // The attributes that are not parameters, and the elements that no slot takes, go to the piece's root.
    void ExpandPiece(const TemplateNode& piece, TemplateNode use, Nodes& into, int depth) {
        if (piece.Children.size() != 1) piece.Fail("a piece holds exactly one element");
        // The content of the use stands in for a missing `text`. A default may refer to arguments
        // that are already set, so a parameter with the default "{text}" repeats the text.
        Arguments arguments{{"text", use.Take("text").value_or(use.Content)}};
        for (const auto& [name, fallback] : piece.Attributes) {
            if (name != "name") arguments[name] = use.Take(name).value_or(Substituted(fallback, arguments));
        }

        TemplateNode body = piece.Children.front();
        // Arguments and location are applied before the slots are filled, so that the elements
        // handed in by the user keep their own braces and their own lines.
        Substitute(body, arguments);
        Relocate(body, use);
        FillSlots(body, use.Children);
        // These overwrite what the piece's root says itself.
        for (auto& [name, value] : use.Attributes) body.Set(name, std::move(value));
        std::ranges::move(use.Children, std::back_inserter(body.Children));
        Expand(std::move(body), into, depth + 1);
    }

    std::map<std::string, TemplateNode> _ownPieces;
};

}  // namespace

TemplateNode ExpandTemplate(TemplateNode root) {
    // Kept aside for the error below, as `root` has been moved from by then. A root that is a
    // <Repeat>, a <Piece> or has a false condition can end up with a count other than one.
    const TemplateNode place{.File = root.File, .Line = root.Line};
    Nodes roots;
    Expander().Expand(std::move(root), roots, 0);
    if (roots.size() != 1) place.Fail("a template has exactly one root element");
    return std::move(roots.front());
}

}  // namespace engine
