#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

// Reads the value of an attribute; text that is none throws std::invalid_argument. A type of your own becomes a
// possible setting with a ParseValue beside it.
namespace engine {

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
// A name of the theme.
void ParseValue(std::string_view text, Color& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);

// Separated by commas if there are any, else by spaces.
std::vector<std::string> SplitValues(std::string_view text);

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const auto& piece : SplitValues(text)) ParseValue(piece, values.emplace_back());
}

template <class T>
T ParseChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text) return value;
        names.append(" ").append(name);
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is not one of:" + names);
}

}  // namespace engine
