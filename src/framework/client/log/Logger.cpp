#include "framework/client/log/Logger.h"

#include "engine/Application.h"
#include "framework/client/Platform.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/log/LogService.h"
#include "framework/client/settings/Environment.h"
#include "framework/core/http/HttpClient.h"
#include "framework/core/text/StringUtils.h"
#include "framework/core/time/TimeUtils.h"

namespace Narvo {
namespace {

constexpr std::int64_t UploadSize = 2 * 1024 * 1024;
constexpr std::int64_t SecondsBetweenUploads = 6;

std::string Ask(const std::function<std::string()>& source) {
    return source ? source() : "";
}

std::string CountryForUpload() {
    if (std::string code = Ask(Logger::CountryCodeSource); !code.empty()) return code;
    if (std::string language = Platform::GetSystemLanguage(); !language.empty()) return language;
    return "unknown";
}

}  // namespace

void Logger::WhenCreated() {
    NarvoSingleton::WhenCreated();
    WriteTo(LogFile::Open(GetLogPath()));
    if (!File()) return;
    engine::Log::Info("------- Open Logger Succ");
    enableLogTypes = AllLogTypes;
}

std::string Logger::UPLOAD_URL() {
    return Settings::Current().UploadUrl();
}

std::string Logger::GetLogPath() {
    return (engine::Application::DataFolder() / LOG_FILE_NAME).string();
}

std::int64_t Logger::GetLogSize() const {
    return File() ? File()->Size() : 0;
}

void Logger::OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    const auto* module = Client::LogService::Find();
    if (!module || !module->SharesFileWith(*this)) LogWriter::OnEngineLog(condition, stackTrace, type);
}

void Logger::UploadLog(bool isEnvironErr) {
    const std::int64_t now = TimeUtils::Now();
    if (now - _uploadLogTime < SecondsBetweenUploads) return;
    _uploadLogTime = now;

    const auto content = LoadLogContent();
    if (!content) return;
    engine::Log::Info("Upload Data Size: {}", content->size());
    HttpService::Instance().AsyncPost(GetUploadUrl(isEnvironErr), *content, [](bool result, const std::string&) {
        engine::Log::Info("Upload Log result: {}", Core::StringUtils::ToText(result));
    });
}

std::optional<std::string> Logger::LoadLogContent() const {
    if (!File()) return std::nullopt;
    return LogFile::ReadTail(GetLogPath(), UploadSize);
}

std::string Logger::GetUploadUrl(bool isEnvironErr) {
    const std::string query = "?" + Core::BuildQuery({
                                        {"game", engine::Application::Info().ProductName},
                                        {"channel_id", Environment::GetValue("channel_id", "unknown")},
                                        {"platform", Environment::GetValue("platform", "unknown")},
                                        {"version", engine::Application::Info().Version},
                                        {"country", CountryForUpload()},
                                        {"language", Platform::GetSystemLanguage()},
                                        {"account_id", isEnvironErr ? "999_9999_99999" : Ask(AccountIdSource)},
                                    });
    // The endpoint is a setting and stays out of the log.
    engine::Log::Info("logger Url = " + query);
    return UPLOAD_URL() + query;
}

}  // namespace Narvo
