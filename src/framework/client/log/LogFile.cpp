#include "framework/client/log/LogFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/Clock.h"
#include "engine/Descriptor.h"
#include "framework/core/time/DateTime.h"

namespace Narvo {
namespace {

std::unique_ptr<engine::Descriptor> OpenToAppend(const std::string& path) {
    return std::make_unique<engine::Descriptor>(path, O_WRONLY | O_CREAT | O_APPEND);
}

// The log can't take this news itself.
void Complain(const std::exception& error) {
    std::fprintf(stderr, "There is trouble with the log file; the game goes on. %s\n", error.what());
}

void AppendTail(const std::string& path, std::int64_t limit, std::string& tail) {
    const engine::Descriptor file(path, O_RDONLY);
    const std::int64_t end = ::lseek(file.Number(), 0, SEEK_END);
    file.Check(end, "cannot read");
    std::array<char, 1 << 16> chunk;
    for (std::int64_t offset = end - std::min(std::max<std::int64_t>(limit, 0), end); offset < end;) {
        const auto count = ::pread(file.Number(), chunk.data(), std::min(end - offset, std::ssize(chunk)), offset);
        file.Check(count, "cannot read");
        if (count == 0) return;
        tail.append(chunk.data(), static_cast<std::size_t>(count));
        offset += count;
    }
}

}  // namespace

LogFile::LogFile(std::string path) : _path(std::move(path)), _descriptor(OpenToAppend(_path)) {}

LogFile::~LogFile() = default;

std::shared_ptr<LogFile> LogFile::Open(const std::string& path) {
    static std::map<std::string, std::weak_ptr<LogFile>> openFiles;
    if (auto shared = openFiles[path].lock()) return shared;
    try {
        std::shared_ptr<LogFile> file(new LogFile(path));
        openFiles[path] = file;
        return file;
    } catch (const std::filesystem::filesystem_error& error) {
        Complain(error);
        return nullptr;
    }
}

void LogFile::Append(engine::LogType type, const std::string& message, const std::string& stackTrace) {
    const auto now = DateTime::LocalFromUnixMs(engine::Clock::UnixMs());
    std::string entry = fmt::format("{} {} {}\n", now.ToString(), engine::ToString(type), message);
    if (type != engine::LogType::Log) entry += stackTrace + "\n";

    const std::scoped_lock hold(_lock);
    // An entry that doesn't fit on the disk is lost; there is nowhere to report that.
    [[maybe_unused]] const auto written = ::write(_descriptor->Number(), entry.data(), entry.size());
}

std::int64_t LogFile::Size() const {
    return std::max<std::int64_t>(::lseek(_descriptor->Number(), 0, SEEK_END), 0);
}

void LogFile::Rotate(const std::string& backupPath) {
    const std::scoped_lock hold(_lock);
    try {
        std::filesystem::rename(_path, backupPath);
        _descriptor = OpenToAppend(_path);
    } catch (const std::filesystem::filesystem_error& error) {
        Complain(error);
    }
}

std::optional<std::string> LogFile::ReadTail(const std::string& path, std::int64_t limit) {
    std::string tail;
    try {
        AppendTail(path, limit, tail);
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("Load Log Content Catch Exception: {}", error.what()));
        if (tail.empty()) return std::nullopt;
    }
    return tail;
}

}  // namespace Narvo
