#include "framework/client/log/LogService.h"

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/http/HttpUtils.h"
#include "framework/core/storage/FileOperator.h"

namespace Narvo::Client {

using Core::ELogLevel;
using engine::LogType;

constexpr std::int64_t LargestUploadSize = 20 * 1024 * 1024;

void LogService::OnCreate(const std::any& createParam) {
    const CreateParam param = createParam.has_value() ? std::any_cast<CreateParam>(createParam) : CreateParam();
    _logFileName = param.LogFileName;
    _logFileMaxSize = param.LogFileMaxSize;
    _uploadMaxSize = std::min(param.UploadMaxSize, LargestUploadSize);
    _uploadLogUrl = param.UploadLogUrl;
    if (param.UploadMaxSize > LargestUploadSize) engine::Log::Error("UploadMaxSize can not greater 20m");

    if (param.LogLevel >= ELogLevel::Error) enableLogTypes = Bit(LogType::Error) | Bit(LogType::Assert);
    if (param.LogLevel >= ELogLevel::Exception) EnableLogType(LogType::Exception);
    if (param.LogLevel >= ELogLevel::Warning) EnableLogType(LogType::Warning);
    if (param.LogLevel >= ELogLevel::Info) EnableLogType(LogType::Log);

    const auto file = LogFile::Open(GetLogPath());
    if (!file) return;
    if (file->Size() >= _logFileMaxSize) file->Rotate(GetBackupLogPath());
    WriteTo(file);
    engine::Log::Info("=========================================> Reopen Game");
    engine::Log::Info("Open log succ, log path: " + GetLogPath());
}

std::string LogService::GetLogPath() const {
    return engine::Application::DataFolder().string() + "/" + _logFileName;
}

engine::Task<> LogService::UploadLog() {
    auto content = LoadUploadLogContent();
    if (!content) co_return;
    engine::Log::Info("Begin upload log, log size: {}", content->size());
    const auto result = co_await Core::HttpUtils::PostDataAsync(GetUploadUrl(), *std::move(content));
    engine::Log::Info("Upload Log result: {}", result->StatusCode());
}

std::optional<std::string> LogService::LoadUploadLogContent() const {
    if (!File()) return std::nullopt;
    auto current = LogFile::ReadTail(GetLogPath(), _uploadMaxSize);
    if (!current) return std::nullopt;
    const std::int64_t room = _uploadMaxSize - std::ssize(*current);
    if (room <= 0 || !Core::FileUtils::IsFileExist(GetBackupLogPath())) return current;
    return LogFile::ReadTail(GetBackupLogPath(), room).value_or("") + *current;
}

std::string LogService::GetUploadUrl() const {
    const Core::QueryArgs query{{"game", ProjectConfig::ProductId().value_or("")},
                                {"channel_id", ProjectConfig::ChannelId().value_or("")},
                                {"platform", ProjectConfig::PlatformId().value_or("")},
                                {"version", ProjectConfig::MajorVersion().value_or("")}};
    return _uploadLogUrl + "?" + Core::BuildQuery(query) + "&";
}

void LogImplement::InitOnRuntime() {
    Core::Log::LogWithLevel = LogWithLevel;
}

// Asks the frame loop rather than the main-thread module, which the first messages precede.
void LogImplement::LogWithLevel(ELogLevel level, const std::string& text, const Core::Log::Location&) {
    if (!engine::FrameLoop::IsMainThread()) {
        engine::FrameLoop::Post([level, text] { LogWithLevel(level, text); });
        return;
    }
    switch (level) {
        case ELogLevel::Error: return engine::Log::Error(text);
        case ELogLevel::Exception: return engine::Log::Failure(text);
        case ELogLevel::Warning: return engine::Log::Warning(text);
        case ELogLevel::Info:
        case ELogLevel::Debug: return engine::Log::Info(text);
    }
}

}  // namespace Narvo::Client
