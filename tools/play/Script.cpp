/*
 * Turns the text of a play script into a tree of steps and plays that tree against a Playthrough.
 * Parse keeps a stack of open blocks, so that each "repeat" or "if" ends up holding its own body.
 * RunSteps and RunStep then walk the tree, going down again for those bodies. Holds answers every
 * condition, either at once to choose a branch or from within Await. A failure travels upwards as
 * an exception that gains the place of each step it passes through.
 */
#include "play/Script.h"

#include <iostream>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Strings.h"
#include "framework/client/PanelEvents.h"
#include "play/Playthrough.h"

using namespace engine;
using Step = Script::Step;

namespace {

// The first word, and what follows it.
std::pair<std::string, std::string> SplitWord(std::string_view text) {
    // Without a space, find gives npos and substr takes the whole text, so the word is everything
    // and the rest is empty.
    const auto word = text.substr(0, text.find(' '));
    return {std::string(word), std::string(Strings::Trim(text.substr(word.size())))};
}

std::optional<std::string> Unquote(const std::string& text) {
    // The size check refuses a lone quote, which both starts and ends with the same character.
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

// PANEL or "text", either with "no" in front.
bool Holds(const std::string& condition) {
    // Each "no" flips the answer for what follows: for `no "Play ball"` the inner call tests
    // `"Play ball"` and this one negates it.
    if (const auto [word, rest] = SplitWord(condition); word == "no") return !Holds(rest);
    const auto text = Unquote(condition);
    return text ? Playthrough::ShowsText(*text) : Playthrough::ShowsPanel(condition);
}

// What follows "until"; empty when the text is.
std::string AfterUntil(const std::string& text) {
    const auto [word, rest] = SplitWord(text);
    if (!text.empty() && word != "until") throw std::invalid_argument("expected \"until\"");
    return rest;
}

void RunSteps(const std::vector<Step>& steps, Playthrough& game);

void Repeat(const Step& step, Playthrough& game) {
    const auto [count, rest] = SplitWord(step.Rest);
    const auto times = Strings::ParseInt(count);
    if (!times) throw std::invalid_argument("expected a number");
    const std::string goal = AfterUntil(rest);
    // With a goal, the count is an upper bound. The goal is tested before each round, so "repeat 5
    // until X" plays no round when X holds already, and two when X first holds after the second.
    for (int i = 0; i < *times && (goal.empty() || !Holds(goal)); ++i) RunSteps(step.Body, game);
    if (!goal.empty()) game.Await([&] { return Holds(goal); }, goal);
}

void RunStep(const Step& step, Playthrough& game) {
    const auto& [place, verb, rest, body] = step;
    if (verb == "repeat") {
        Repeat(step, game);
    } else if (verb == "if") {
        if (Holds(rest)) RunSteps(body, game);
    } else if (verb == "expect") {
        game.Await([&] { return Holds(step.Rest); }, rest);
        game.Check();
    } else if (verb == "tap" && !Strings::ParseDouble(SplitWord(rest).first)) {
        // A tap whose first word is a number does not come here: it falls through to Execute with
        // its words unchanged.
        const auto label = Unquote(rest);
        label ? game.TapLabel(*label) : game.TapPath(rest);
    } else if (verb == "advance") {
        game.Await([] { return Holds("\"Play ball\"") || Holds("\"Next week\""); }, "the hub");
        game.Wait(2);  // the hub ignores a tap that follows the last too closely
        // Asked again after the wait, because the label that ended the Await may have given way to
        // the other one.
        game.TapLabel(Holds("\"Next week\"") ? "Next week" : "Play ball");
    } else if (verb == "chain") {
        game.FinishChain(AfterUntil(rest));
    } else if (verb == "enter") {
        game.EnterCareer();
        game.OpenHub();
    } else if (verb == "open") {
        OpenPanel(rest);
        game.Await([&] { return Holds(step.Rest); }, rest);
    } else if (verb == "look") {
        std::cout << place << " " << Playthrough::Describe();
    } else if (verb == "shot") {
        // Without a folder for shots the step does nothing, and the script goes on.
        if (!game.ShotFolder.empty()) game.Shot(game.ShotFolder / (rest + ".png"));
    } else if (const Json answer = game.Execute(verb + " " + rest); answer.contains("error")) {
        // Any verb that no branch above takes goes to Execute as one command, and an "error" in
        // the answer fails the step like any other exception.
        throw std::runtime_error(answer["error"].get<std::string>());
    }
}

void RunSteps(const std::vector<Step>& steps, Playthrough& game) {
    for (const Step& step : steps) {
        try {
            RunStep(step, game);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {} {}\n{}", step.Place, step.Verb, step.Rest, error.what()));
        }
    }
}

}  // namespace

Script Script::Parse(const std::string& text, const std::string& file) {
    // For "if A", "tap B", "end": the if is pushed here, the tap goes into the body of the last
    // entry, and the end moves the if into the body of the entry below it.
    std::vector<Step> open(1);  // the script itself, and the blocks that have not ended yet
    int number = 0;
    for (const auto& line : Strings::Split(text, '\n')) {
        auto [verb, rest] = SplitWord(Strings::Trim(line));
        // The number grows before blank lines and remarks are skipped, so that places match the
        // lines of the file.
        Step step{fmt::format("{}:{}", file, ++number), verb, rest, {}};
        if (verb.empty() || verb.starts_with('#')) continue;
        if (verb == "end") {
            if (open.size() == 1) throw std::invalid_argument(step.Place + ": nothing to end");
            // The block takes the place of the "end" step, while `verb` still says "end". The push
            // below therefore adds the block to its parent's body and does not open it again.
            step = std::move(open.back());
            open.pop_back();
        }
        (verb == "repeat" || verb == "if" ? open : open.back().Body).push_back(std::move(step));
    }
    // Names the innermost block that is still open.
    if (open.size() > 1) throw std::invalid_argument(open.back().Place + ": no end");
    return {std::move(open.back().Body)};
}

void Script::Run(Playthrough& game) const {
    RunSteps(Steps, game);
    game.Check();
}
