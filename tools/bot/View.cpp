/*
 * Turns the JSON answer to a look into a View and searches it. Parse keeps the order of the lists,
 * in which later means nearer the top, so Front and Read search from the back and Find takes the
 * last match. HasEnding compares whole names of a path for Read, FindAll and Find; the two text
 * checks return pointers into the View.
 */
#include "bot/View.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "engine/Json.h"
#include "engine/Strings.h"

using namespace engine;

namespace {

// "trainBtn" matches "MainUI/trainBtn" but not "MainUI/retrainBtn", where the character before the
// ending is not a slash.
bool HasEnding(std::string_view path, std::string_view ending) {
    return path.ends_with(ending) && (path.size() == ending.size() || path[path.size() - ending.size() - 1] == '/');
}

// "{ClubName}" and "{0}". The braces that the random bot types hold a small letter first.
bool HasPlaceholder(std::string_view text) {
    for (auto open = text.find('{'); open != text.npos && open + 1 < text.size(); open = text.find('{', open + 1)) {
        // isupper is undefined for negative values, which bytes of UTF-8 text can be as plain
        // char.
        const auto first = static_cast<unsigned char>(text[open + 1]);
        if (std::isupper(first) || std::isdigit(first) || first == '}') return true;
    }
    return false;
}

bool IsUnfinished(const View::Text& text) {
    constexpr const char* Debris[] = {"<color", "</color", "<size", "\\n", "NaN", "-2147483648"};
    // "nan" and "inf" count only as the whole text, since words such as "finance" and
    // "information" contain them.
    return HasPlaceholder(text.Content) || text.Content == "nan" || text.Content == "inf" ||
           std::ranges::any_of(Debris, [&](const char* piece) { return Strings::Contains(text.Content, piece); });
}

}  // namespace

View View::Parse(const Json& answer) {
    View view{.Panels = answer.at("panels"), .Failures = answer.at("failures")};
    for (const auto& text : answer.at("texts")) {
        view.Texts.push_back({text.at("path"), text.at("text"), text.at("clipped")});
    }
    for (const auto& button : answer.at("buttons")) {
        view.Buttons.push_back({button.at("path"), button.at("x"), button.at("y")});
    }
    return view;
}

std::string View::Front() const {
    const auto front = std::find_if(Panels.rbegin(), Panels.rend(),
                                    [](const auto& id) { return id != "TipsUI" && id != "AchievementPopUI"; });
    // Empty when no panel is open or only the two notices are.
    return front == Panels.rend() ? "" : *front;
}

bool View::Shows(std::string_view panel) const {
    return std::ranges::find(Panels, panel) != Panels.end();
}

bool View::Says(std::string_view piece) const {
    return std::ranges::any_of(Texts, [&](const Text& text) { return Strings::Contains(text.Content, piece); });
}

std::string View::Read(std::string_view ending) const {
    const auto text =
        std::find_if(Texts.rbegin(), Texts.rend(), [&](const Text& each) { return HasEnding(each.Path, ending); });
    return text == Texts.rend() ? "" : text->Content;
}

std::vector<View::Button> View::FindAll(std::string_view ending) const {
    auto found = Buttons;
    std::erase_if(found, [&](const Button& button) { return !HasEnding(button.Path, ending); });
    return found;
}

std::optional<View::Button> View::Find(std::string_view ending) const {
    const auto found = FindAll(ending);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::string View::Label(const Button& button) const {
    std::vector<std::string> words;
    for (const Text& text : Texts) {
        // The slash keeps the texts of "Item10" off the button "Item1".
        if (text.Path.starts_with(button.Path + "/")) words.push_back(text.Content);
    }
    return Strings::Join(words, " ");
}

// The pointer leads into Texts, so it is valid only while this View lives and Texts is unchanged;
// null means nothing was found.
const View::Text* View::FindUnfinishedText() const {
    const auto text = std::ranges::find_if(Texts, &IsUnfinished);
    return text == Texts.end() ? nullptr : &*text;
}

const View::Text* View::FindClippedText() const {
    const auto text = std::ranges::find_if(Texts, &Text::Clipped);
    return text == Texts.end() ? nullptr : &*text;
}
