/*
 * Puts the process-wide clock, random source, log and data folder into a known state before a
 * test, and turns failures left in the log into a test failure afterwards.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Strings.h"

using namespace engine;

EngineTest::EngineTest() {
    Clock::UseVirtual();
    Random::Seed(1);
    Application::OpenDataFolder(DataFolder());
    Log::SetEcho(Log::Echo::Failures);
    Log::AddSink({this, &EngineTest::OnLogLine});
}

EngineTest::~EngineTest() {
    // Goes first, so that failures logged while the scene shuts down still count below.
    Scene::Shutdown();
    EXPECT_EQ(TakeFailures(), 0) << "failures were logged";
    Log::RemoveSink({this, &EngineTest::OnLogLine});
    Application::CloseDataFolder();
}

int EngineTest::TakeFailures() {
    const int total = Log::FailureCount();
    // With 3 taken before and 5 logged now, this stores 5 and returns 2.
    return total - std::exchange(_failuresTaken, total);
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const auto& line) { return Strings::Contains(line, text); }));
}

void EngineTest::OnLogLine(LogType, const std::string& message) {
    _log.push_back(message);
}
