#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonFwd.h"

// The answer to one `look`, which is all that a bot knows of the game. An "ending" is a whole path or its last names.
struct View {
    struct Text {
        std::string Path;
        std::string Content;
        bool Clipped = false;
    };
    struct Button {
        std::string Path;
        int X = 0;
        int Y = 0;
    };

    std::vector<std::string> Panels;
    std::vector<Text> Texts;
    std::vector<Button> Buttons;
    int Failures = 0;

    static View Parse(const engine::Json& answer);

    // The topmost panel, apart from the notices that come and go by themselves.
    std::string Front() const;
    bool Shows(std::string_view panel) const;
    bool Says(std::string_view piece) const;
    // The topmost text of that ending; empty without one.
    std::string Read(std::string_view ending) const;
    std::vector<Button> FindAll(std::string_view ending) const;
    std::optional<Button> Find(std::string_view ending) const;
    // The texts on a button, joined by spaces.
    std::string Label(const Button& button) const;

    // A text with a placeholder, a tag or a number that no player should get to read.
    const Text* FindUnfinishedText() const;
    const Text* FindClippedText() const;
};
