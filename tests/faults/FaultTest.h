#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/TemporaryFolder.h"
#include "play/Playthrough.h"

// A data folder on which the whole application is started again and again, each time in a process of its own.
class FaultTest : public testing::Test {
protected:
    using Session = std::function<void(Playthrough&)>;

    FaultTest();

    // Has the sensible player take the latest career, or a new one, through these goals (tests/play/README.md).
    void Prepare(const std::string& goals) const;
    // Starts the game, plays the session and quits. Returns whether its steps and expectations held.
    [[nodiscard]] bool Launch(const Session& session) const;
    // The same in this process, which must be a subprocess; throws instead.
    void LaunchHere(const Session& session) const;

    // Runs steps of a play script.
    static void Play(Playthrough& game, const std::string& steps);
    // From the start screen to the hub of the latest career.
    static void Continue(Playthrough& game);

    // The files of the data folder, relative to it and sorted.
    std::vector<std::filesystem::path> DataFiles() const;
    std::filesystem::path CareerFile(int recordId = 1) const;
    static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    engine::TemporaryFolder _folder;

protected:
    const std::filesystem::path Data = _folder.Path() / "data";
};
