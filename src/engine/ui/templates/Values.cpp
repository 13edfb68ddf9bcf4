/*
 * Converts attribute text into typed values, with one ParseValue overload for each type. Numbers
 * pass through Require, which turns an empty optional into the exception, and Vec2 is read as a
 * list of floats. Bools and numbers are assigned only once the text has proved valid, so a failure
 * leaves the old value.
 */
#include "engine/ui/templates/Values.h"

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/ui/Theme.h"

namespace engine {
namespace {

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    value = ParseChoice<bool>(text, {{"true", true}, {"false", false}});
}

void ParseValue(std::string_view text, int& value) {
    value = Require(Strings::ParseInt(text), text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = static_cast<float>(Require(Strings::ParseDouble(text), text, "a number"));
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Color& value) {
    value = Theme::GetColor(text);
}

void ParseValue(std::string_view text, Vec2& value) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    if (numbers.empty() || numbers.size() > 2) throw std::invalid_argument("one or two numbers are needed");
    // With one number, front and back are the same element: "3" gives {3, 3} and "3 4" gives {3,
    // 4}.
    value = {numbers.front(), numbers.back()};
}

std::vector<std::string> SplitValues(std::string_view text) {
    // A comma lets values contain spaces: "big red, blue" is split into "big red" and "blue".
    auto pieces = Strings::SplitNonEmpty(text, Strings::Contains(text, ",") ? ',' : ' ');
    for (auto& piece : pieces) piece = std::string(Strings::Trim(piece));
    return pieces;
}

}  // namespace engine
