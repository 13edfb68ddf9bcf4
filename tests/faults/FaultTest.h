#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/TemporaryFolder.h"
#include "faults/GameProcess.h"
#include "faults/Session.h"

// A data folder on which the whole application is started again and again, each time as a program of its own that
// plays one session (Session.h).
class FaultTest : public testing::Test {
protected:
    FaultTest();

    // Has the sensible player take the latest career, or a new one, through these goals (tests/play/README.md).
    void Prepare(const std::string& goals) const;
    // Starts the game for the session and lets it play on.
    GameProcess Start(const std::string& session, const std::vector<std::string>& arguments = {}) const;
    // Starts the game, plays the session to its end and keeps what it told. A failure shows what the game said last.
    testing::AssertionResult Launch(const std::string& session, const std::vector<std::string>& arguments = {});
    // A fact that the last launch told; a failure of the test when it did not.
    std::string Told(const std::string& name) const;
    std::int64_t ToldNumber(const std::string& name) const;

    // The files of the data folder, relative to it and sorted.
    std::vector<std::filesystem::path> DataFiles() const;
    std::filesystem::path CareerFile(int recordId = 1) const { return CareerFileIn(Data, recordId); }
    static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    engine::TemporaryFolder _folder;
    std::map<std::string, std::string> _told;

protected:
    // The test's, which the sessions are given.
    const std::filesystem::path Folder = _folder.Path();
    const std::filesystem::path Data = Session::DataFolderIn(Folder);
};
