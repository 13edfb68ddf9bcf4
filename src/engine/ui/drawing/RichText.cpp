/*
 * Splits tagged text into runs of one style in two passes. The first cuts it into tokens and marks
 * the tags that have a partner; the second walks the tokens with a stack of styles, pushing at a
 * paired opening tag, popping at its closing one and copying everything else out as text. Tokens
 * are views into the text given, which must outlive them.
 */
#include "engine/ui/drawing/RichText.h"

#include <algorithm>

#include "engine/Strings.h"
#include "engine/ui/drawing/TextBlock.h"

namespace engine {
namespace {

constexpr float LargestTextSize = 400;

// A tag, or the text between two.
struct Token {
    std::string_view Source;
    std::string_view Name;  // empty for text
    std::string_view Value;
    bool Closes = false;
    bool Paired = false;
};

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// False when the tag is not one of ours, or its value is no good.
bool ApplyTag(const Token& tag, TextRun& style) {
    if (tag.Name == "b" || tag.Name == "i") {
        (tag.Name == "b" ? style.Bold : style.Italic) = true;
        return tag.Value.empty();
    }
    if (tag.Name == "color") return (style.Tint = Color::Parse(tag.Value)).has_value();
    const auto size = tag.Name == "size" ? Strings::ParseInt(tag.Value) : std::nullopt;
    // A size outside the range is pulled into it: 10 becomes 18, and the tag still counts as
    // valid.
    if (size) style.Size = std::clamp(static_cast<float>(*size), SmallestTextSize, LargestTextSize);
    return size.has_value();
}

// Needs a text that is not empty. A "<" that meets another "<" or the end before any ">" is plain
// text up to there.
Token ReadToken(std::string_view text) {
    const auto end = text.find_first_of(text[0] == '<' ? "<>" : "<", 1);
    if (end == std::string_view::npos || text[end] == '<') return {text.substr(0, end)};

    Token tag{text.substr(0, end + 1), text.substr(1, end - 1)};
    tag.Closes = tag.Name.starts_with('/');
    if (tag.Closes) {
        tag.Name.remove_prefix(1);
    } else if (const auto equals = tag.Name.find('='); equals != std::string_view::npos) {
        tag.Value = Unquoted(tag.Name.substr(equals + 1));
        tag.Name = tag.Name.substr(0, equals);
    }
    return tag;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::vector<std::size_t> open;
    for (; !text.empty(); text.remove_prefix(tokens.back().Source.size())) {
        Token& token = tokens.emplace_back(ReadToken(text));
        // Only serves to learn whether the tag is valid; the style is thrown away.
        TextRun scratch;
        if (!token.Closes) {
            if (ApplyTag(token, scratch)) open.push_back(tokens.size() - 1);
            continue;
        }
        const auto partner =
            std::find_if(open.rbegin(), open.rend(), [&](auto i) { return tokens[i].Name == token.Name; });
        if (partner == open.rend()) continue;
        token.Paired = tokens[*partner].Paired = true;
        // Tags opened inside the pair and not closed by now lose their chance and stay as text.
        // Pairs therefore nest properly, which the stack in ParseRichText relies on.
        open.erase(std::prev(partner.base()), open.end());
    }
    return tokens;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<TextRun> styles(1);
    for (const Token& token : Tokenize(text)) {
        if (!token.Paired) {
            runs.emplace_back(styles.back()).Content = token.Source;
        } else if (token.Closes) {
            styles.pop_back();
        } else {
            ApplyTag(token, styles.emplace_back(TextRun(styles.back())));
        }
    }
    return runs;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const auto& run : ParseRichText(text)) plain += run.Content;
    return plain;
}

// "<b>" becomes "<<i></i>b>", which reads as "<", a pair around nothing and "b>".
std::string AsTyped(std::string text) {
    // An empty pair of tags after each "<" keeps it from beginning one.
    return Strings::ReplaceAll(std::move(text), "<", "<<i></i>");
}

}  // namespace engine
