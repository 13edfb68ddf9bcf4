// dugout-prepare brings the latest career of a data folder, or a new one, to the goals of a play script's `prepare`
// (tests/play/README.md), on the virtual clock and from seed 1 unless the program that starts it hands over its own.
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/Preparation.h"
#include "play/SanitizerDefaults.h"
#include "play/Subprocess.h"

using namespace engine;

int main(int argc, char** argv) {
    std::string data;
    std::string goals;
    CLI::App commandLine("Plays a career without screens up to the goals, and fails when one is not reached.");
    commandLine.add_option("--data", data, "The data folder")->required();
    commandLine.add_option("goals", goals, "As in \"league 2001, seasons 1, hp 10\"");
    CLI11_PARSE(commandLine, argc, argv);

    Clock::UseVirtual();
    Random::Seed(1);
    Log::SetEcho(Log::Echo::Failures);
    Subprocess::ContinueFromParent();
    return Subprocess::Serve([&] {
        Application::OpenDataFolder(data);
        ReachGoals(goals);
    });
}
