#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/TemporaryFolder.h"

// The base of fixtures: a virtual clock, a fixed seed and an empty data folder. A test fails when it ends with logged
// failures that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

    // The number of failures logged since the last call.
    int TakeFailures();
    // The number of log lines that contain `text`.
    int Logged(std::string_view text) const;

private:
    void OnLogLine(engine::LogType type, const std::string& message);

    engine::TemporaryFolder _dataFolder;
    std::vector<std::string> _log;
    int _failuresTaken = engine::Log::FailureCount();
};
