#pragma once

#include <string>
#include <vector>

class Playthrough;

// Steps of play and what is expected of them, one a line; tests/play/README.md describes the verbs.
struct Script {
    struct Step {
        std::string Place;  // "file:line"
        std::string Verb;
        std::string Rest;
        std::vector<Step> Body;  // of a "repeat" or an "if"
    };

    // Throws when a block and its end do not match.
    static Script Parse(const std::string& text, const std::string& file = "script");

    // Throws at the first step that fails, naming its line. Knows neither "prepare" nor "restart".
    void Run(Playthrough& game) const;

    std::vector<Step> Steps;
};
