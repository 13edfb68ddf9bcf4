#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace engine {
class Descriptor;
}

namespace Narvo {

// An open, owner-only log file. All who open one path share one object, so that a rotation reaches them all.
class LogFile {
public:
    // Null, after a word on standard error, when the file can't be opened.
    static std::shared_ptr<LogFile> Open(const std::string& path);

    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // The entry is with the system when this returns, so a crash can't lose it.
    void Append(engine::LogType type, const std::string& message, const std::string& stackTrace);
    std::int64_t Size() const;
    // Puts the file in place of the backup and starts an empty one.
    void Rotate(const std::string& backupPath);

    // The last bytes of any file, at most `limit`. A failure is logged and gives the bytes read before it, or nothing
    // when there are none.
    static std::optional<std::string> ReadTail(const std::string& path, std::int64_t limit);

private:
    explicit LogFile(std::string path);

    std::string _path;
    std::unique_ptr<engine::Descriptor> _descriptor;
    std::mutex _lock;  // any thread may log during a rotation
};

}  // namespace Narvo
