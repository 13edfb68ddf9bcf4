#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Task.h"
#include "framework/client/log/LogWriter.h"
#include "framework/client/modules/IModule.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/Log.h"
#include "framework/core/Singleton.h"

namespace Narvo::Client {

// The module that writes the log file. A file that has grown too large becomes the backup at the next launch.
class LogService : public IModule, public ModuleSingleton<LogService>, public LogWriter {
public:
    struct CreateParam {
        std::string LogFileName = "narvo.log";
        std::int64_t LogFileMaxSize = 500 * 1024 * 1024;
        std::int64_t UploadMaxSize = 2 * 1024 * 1024;
        Core::ELogLevel LogLevel = Core::ELogLevel::Info;
        std::string UploadLogUrl = Settings::Current().UploadUrl();
    };

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override { Close(); }

    std::string GetLogPath() const;
    std::string GetBackupLogPath() const { return GetLogPath() + ".backup"; }

    engine::Task<> UploadLog();
    // The end of the backup followed by the log, as much as may be uploaded; nothing without an open file.
    std::optional<std::string> LoadUploadLogContent() const;
    std::string GetUploadUrl() const;

private:
    std::string _logFileName;
    std::int64_t _logFileMaxSize = 0;
    std::int64_t _uploadMaxSize = 0;
    std::string _uploadLogUrl;
};

// The sink that hands the core logger's messages to the engine's log, on the main thread.
namespace LogImplement {

void InitOnRuntime();
void LogWithLevel(Core::ELogLevel level, const std::string& text, const Core::Log::Location& = {});

}  // namespace LogImplement
}  // namespace Narvo::Client
