#include <thread>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "framework/client/log/LogService.h"
#include "framework/client/log/Logger.h"
#include "framework/client/modules/Engine.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Narvo;
using Client::LogService;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

class LogTest : public EngineTest {
protected:
    LogService& StartModule(LogService::CreateParam param = {}) {
        return Client::Engine::CreateModule<LogService>(param);
    }
    Logger& StartComponent() { return SceneObject::Create("Logger").AddComponent<Logger>(); }
    std::string Text() const { return Files::Read(path).value(); }

    int Occurrences(const std::string& piece) const {
        const std::string text = Text();
        int count = 0;
        for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
        return count;
    }

    const fs::path path = DataFolder() / "narvo.log";
    const fs::path backup = DataFolder() / "narvo.log.backup";
};

}  // namespace

TEST_F(LogTest, EachEntryReachesTheFileOnceWhoeverWritesIt) {
    StartComponent();
    Log::Info("before the module");
    StartModule();
    Log::Warning("with both");
    Client::Engine::DestroyModule<LogService>();
    Log::Info("after the module");

    for (const char* entry : {"before the module", "with both", "after the module"})
        EXPECT_EQ(Occurrences(entry), 1) << entry;
    EXPECT_THAT(Text(), ContainsRegex("\n[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9:]{8} Warning with both\n\n"));
    EXPECT_THAT(Text(), Not(HasSubstr("Open Logger Succ")));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LogTest, TheLevelChoosesTheTypes) {
    EXPECT_EQ(StartModule({.LogLevel = Core::ELogLevel::Warning}).enableLogTypes, 0x17);
    Log::Info("chatter");
    Log::Write(LogType::Assert, "claim");
    EXPECT_EQ(Occurrences("chatter"), 0);
    EXPECT_EQ(Occurrences("Assert claim"), 1);
}

TEST_F(LogTest, AFullLogBecomesTheBackupAndTheComponentFollows) {
    Files::Write(path, std::string(1000, 'a'));
    Files::Write(backup, "older");
    const Logger& logger = StartComponent();
    StartModule({.LogFileMaxSize = 1000});

    EXPECT_THAT(Files::Read(backup).value(), testing::StartsWith(std::string(1000, 'a')));
    EXPECT_THAT(Text(), Not(HasSubstr(std::string(100, 'a'))));
    EXPECT_EQ(logger.GetLogSize(), std::ssize(Text()));
}

TEST_F(LogTest, ALogThatCannotBeOpenedDoesNotStopTheGame) {
    fs::create_directory(path);
    testing::internal::CaptureStderr();
    const Logger& logger = StartComponent();
    const LogService& module = StartModule();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("narvo.log"));

    EXPECT_TRUE(Client::Engine::Contains<LogService>());
    EXPECT_EQ(logger.GetLogSize(), 0);
    EXPECT_EQ(logger.LoadLogContent(), std::nullopt);
    EXPECT_EQ(module.LoadUploadLogContent(), std::nullopt);
}

TEST_F(LogTest, TheCoreSinkNeedsNoModuleAndMovesToTheMainThread) {
    Client::LogImplement::InitOnRuntime();
    Core::Log::Info("from the main thread");
    std::thread([] { Core::Log::Warning("from a worker"); }).join();
    EXPECT_EQ(Logged("from the main thread"), 1);
    EXPECT_EQ(Logged("from a worker"), 0);
    FrameLoop::RunFrame();
    EXPECT_EQ(Logged("from a worker"), 1);
}

TEST_F(LogTest, UploadsTakeTheEndOfTheLog) {
    constexpr std::size_t Limit = 2 * 1024 * 1024;
    Files::Write(path, "x" + std::string(Limit, 'a'));
    EXPECT_TRUE(StartComponent().LoadLogContent() == std::string(Limit, 'a'));
}

TEST_F(LogTest, TheModuleFillsItsUploadFromTheBackup) {
    Files::Write(backup, "0123456789");
    Files::Write(path, "current");
    const auto& module =
        StartModule({.UploadMaxSize = 10, .LogLevel = Core::ELogLevel::Error, .UploadLogUrl = "http://host/up"});
    EXPECT_EQ(module.LoadUploadLogContent(), "789current");
    EXPECT_EQ(module.GetUploadUrl(), "http://host/up?game=&channel_id=&platform=&version=&");
}

TEST_F(LogTest, AReadErrorUploadsNoMadeUpBytes) {
    Files::Write(path, "some lines");
    const Logger& logger = StartComponent();
    fs::remove(path);
    EXPECT_EQ(logger.LoadLogContent(), std::nullopt);
    EXPECT_EQ(Logged("Load Log Content Catch Exception: "), 1);
    EXPECT_EQ(TakeFailures(), 1);
}
