#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/client/log/LogWriter.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// The game's way to the log file: its size and its upload. It writes entries only while the log module does not.
class Logger : public NarvoSingleton<Logger>, public LogWriter {
public:
    static constexpr std::string_view LOG_FILE_NAME = "narvo.log";
    static std::string UPLOAD_URL();

    // What an upload says about the player. Higher layers know it, so the application sets these.
    static inline std::function<std::string()> AccountIdSource;
    static inline std::function<std::string()> CountryCodeSource;

    static std::string GetLogPath();
    std::int64_t GetLogSize() const;
    void OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) override;

    // Sends the end of the log, at most once in six seconds. The outcome is only logged.
    void UploadLog(bool isEnvironErr = false);
    std::optional<std::string> LoadLogContent() const;
    static std::string GetUploadUrl(bool isEnvironErr);

private:
    void WhenCreated() override;
    void WhenDestroyed() override { Close(); }

    std::int64_t _uploadLogTime = 0;
};

}  // namespace Narvo
