// Runs one play script on an empty data folder; see README.md. Each start of the game is a process of its own: this
// program started again with --session.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemporaryFolder.h"
#include "play/Playthrough.h"
#include "play/Preparation.h"
#include "play/SanitizerDefaults.h"
#include "play/Script.h"
#include "play/Subprocess.h"

using namespace engine;

namespace {

// Serves both roles of the program: the parent, which plays the whole script, and a child, which
// plays one start of it. The parent passes the values a child needs back through the command line.
struct Options {
    std::string File;
    std::string Shots;
    std::string Size = "720x1280";
    std::uint64_t Seed = 1;
    bool Draws = false;
    // In a start of the game: which one, on which data folder.
    std::optional<std::size_t> Session;
    // Set by the parent for a child. The parent itself uses a temporary folder instead.
    std::string Data;
};

// One start of the game, and the goals prepared before it.
struct Session {
    std::vector<std::string> Goals;
    Script Steps;
};

// The script's starts of the game, which `restart` separates.
std::vector<Session> ReadSessions(const Options& options) {
    const auto steps = Script::Parse(Files::Read(options.File).value(), options.File).Steps;
    std::vector<Session> sessions;
    // For example, the steps prepare, tap, restart, tap give two sessions: one with a goal and a
    // tap, and one with just a tap. An empty script gives none, and two restarts in a row give a
    // session without steps between them.
    for (auto step = steps.begin(); step != steps.end();) {
        Session& session = sessions.emplace_back();
        // Only the prepare steps at the head of a session become goals. One that follows another
        // step stays among the steps.
        for (; step != steps.end() && step->Verb == "prepare"; ++step) session.Goals.push_back(step->Rest);
        const auto restart = std::ranges::find(step, steps.end(), "restart", &Script::Step::Verb);
        session.Steps.Steps.assign(step, restart);
        // Steps over the restart itself. A restart that ends the script opens no further session.
        step = restart == steps.end() ? restart : restart + 1;
    }
    return sessions;
}

// One start of the game, up to its quitting.
void PlaySession(const Options& options) {
    Application::OpenDataFolder(options.Data);
    // The child parses the script again and picks its part by index, so the file must stay the
    // same while the parent runs.
    const Script session = ReadSessions(options).at(*options.Session).Steps;
    {
        // The block ends the game before the failures are counted below, so those logged while it
        // quits are included. The size can be dereferenced because main has checked the option
        // with the same parser.
        Playthrough game(options.Draws, *PixelSize::Parse(options.Size));
        game.ShotFolder = options.Shots;
        try {
            session.Run(game);
            if (options.Draws) std::cout << "frame_ms " << ToJsonText(game.Look().at("frame_ms")) << std::endl;
        } catch (const std::exception&) {
            // The picture has to be taken here, while the game still exists. The exception then
            // goes on, so the start still counts as failed.
            if (!options.Shots.empty()) game.Shot(game.ShotFolder / "failed.png");
            throw;
        }
    }
    if (Log::FailureCount() > 0) throw std::runtime_error("A failure has been logged while quitting");
}

// Plays the sessions one after another on a folder that lives until this function returns, so each
// start finds what the earlier ones saved. The first start that fails ends the run.
bool Play(const Options& options) {
    const TemporaryFolder data;
    Application::OpenDataFolder(data.Path());
    if (!options.Shots.empty()) Files::CreateFolder(options.Shots);
    // Neither the virtual clock nor the seed is among the arguments given to a child.
    Clock::UseVirtual();
    Random::Seed(options.Seed);

    const auto sessions = ReadSessions(options);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        // Goals are prepared between the starts, in the parent, so those of a later session build
        // on the career that the earlier ones left.
        for (const auto& goals : sessions[i].Goals) PrepareCareer(goals);
        std::vector<std::string> arguments{options.File,         "--session", std::to_string(i), "--data",
                                           data.Path().string(), "--size",    options.Size};
        if (!options.Shots.empty()) arguments.insert(arguments.end(), {"--shots", options.Shots});
        if (options.Draws) arguments.emplace_back("--draw");
        if (!RunOnDataFolder(ThisProgram(), arguments)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Runs a play script on an empty data folder.");
    commandLine.add_option("script", options.File)->required()->check(CLI::ExistingFile);
    commandLine.add_option("--shots", options.Shots, "Keep a picture of each panel tapped, and of a failure, here");
    // CLI11 takes an empty string as acceptance and other text as the error to print.
    commandLine.add_option("--size", options.Size, "The pictures' size, as WxH")->check([](const std::string& text) {
        return PixelSize::Parse(text) ? "" : "not a size such as 720x1280";
    });
    commandLine.add_option("--seed", options.Seed, "The same seed plays the same game");
    commandLine.add_flag("--draw", options.Draws, "Draw every frame, as the window does, and print the frame times");
    // An empty group keeps an option out of the help text. This one and the next are meant for the
    // program's own children.
    commandLine.add_option("--session", options.Session)->group("");
    commandLine.add_option("--data", options.Data)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetEcho(Log::Echo::Failures);
    Subprocess::ContinueFromParent();
    // The presence of a session number is what makes this process a child. Session 0 counts too,
    // because the optional is tested and not the number.
    if (options.Session) return Subprocess::Serve([&] { PlaySession(options); });
    // Stays false if Play ends with an exception, so that case exits as a failure too.
    bool passed = false;
    Log::Guard([&] { passed = Play(options); });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
