#include "faults/FaultTest.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/Preparation.h"
#include "play/Script.h"
#include "play/Subprocess.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

int FailedExpectations() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

}  // namespace

FaultTest::FaultTest() {
    Files::CreateFolder(Data);
    Clock::UseVirtual();
    Random::Seed(1);
    Log::SetEcho(Log::Echo::Failures);
}

void FaultTest::Prepare(const std::string& goals) const {
    Application::OpenDataFolder(Data);
    PrepareCareer(goals);
    Application::CloseDataFolder();
}

bool FaultTest::Launch(const Session& session) const {
    return RunInSubprocess([&] { LaunchHere(session); });
}

void FaultTest::LaunchHere(const Session& session) const {
    const int failedBefore = FailedExpectations();
    Application::OpenDataFolder(Data);
    Playthrough game;
    session(game);
    if (FailedExpectations() > failedBefore) throw std::runtime_error("An expectation did not hold");
}

void FaultTest::Play(Playthrough& game, const std::string& steps) {
    Script::Parse(steps).Run(game);
}

void FaultTest::Continue(Playthrough& game) {
    Play(game, "tap \"Play\"\n tap \"Continue\"\n expect MainUI");
}

std::vector<fs::path> FaultTest::DataFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Data)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Data));
    }
    std::ranges::sort(files);
    return files;
}

fs::path FaultTest::CareerFile(int recordId) const {
    return Data / fmt::format("GameSave/Player/Save{}.json", recordId);
}

void FaultTest::CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}
