/*
 * Keeps one data folder per test and plays the game on it in processes of their own. Preparation
 * is the exception: it runs inside the test's process, which opens the data folder and closes it
 * again before a launch. Each launch replaces the stored facts, and the fact readers look only at
 * those.
 */
#include "faults/FaultTest.h"

#include <algorithm>
#include <charconv>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/Preparation.h"

using namespace engine;
namespace fs = std::filesystem;

FaultTest::FaultTest() {
    Files::CreateFolder(Data);
    // Handed on to each start of the game.
    Clock::UseVirtual();
    Random::Seed(1);
    Log::SetEcho(Log::Echo::Failures);
}

void FaultTest::Prepare(const std::string& goals) const {
    Application::OpenDataFolder(Data);
    PrepareCareer(goals);
    Application::CloseDataFolder();
}

GameProcess FaultTest::Start(const std::string& session, const std::vector<std::string>& arguments) const {
    return GameProcess(Folder, session, arguments);
}

testing::AssertionResult FaultTest::Launch(const std::string& session, const std::vector<std::string>& arguments) {
    GameProcess game(Folder, session, arguments);
    auto result = game.Finish();
    // Taken after a failed launch too, so facts of an earlier launch never pass for this one's.
    _told = game.Told();
    return result;
}

std::string FaultTest::Told(const std::string& name) const {
    const auto fact = _told.find(name);
    if (fact != _told.end()) return fact->second;
    ADD_FAILURE() << "The game did not tell its " << name;
    return {};
}

std::int64_t FaultTest::ToldNumber(const std::string& name) const {
    const auto text = Told(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit: "12a" parses as 12 without an
    // error, and only the check of the end catches it.
    if (error != std::errc() || end != text.data() + text.size()) ADD_FAILURE() << name << " is no number: " << text;
    return number;
}

std::vector<fs::path> FaultTest::DataFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Data)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Data));
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

void FaultTest::CopyFolder(const fs::path& from, const fs::path& to) {
    // Otherwise files that exist only in the target would outlive the copy.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}
