#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "framework/client/log/LogFile.h"

namespace Narvo {

// Copies the engine's log lines of the enabled types into a log file.
class LogWriter {
public:
    static constexpr int AllLogTypes = 0x1F;

    void EnableLogType(engine::LogType type) { enableLogTypes |= Bit(type); }
    void DisableLogType(engine::LogType type) { enableLogTypes &= ~Bit(type); }
    bool IsLogTypeEnabled(engine::LogType type) const { return (enableLogTypes & Bit(type)) != 0; }

    virtual void OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    bool SharesFileWith(const LogWriter& other) const { return _file && _file == other._file; }

    std::atomic<int> enableLogTypes = 0;

protected:
    virtual ~LogWriter() { Close(); }

    static constexpr int Bit(engine::LogType type) { return 1 << static_cast<int>(type); }

    // Subscribes to the engine's log, unless the file is null.
    void WriteTo(std::shared_ptr<LogFile> file);
    void Close();
    const std::shared_ptr<LogFile>& File() const { return _file; }

private:
    void OnLine(engine::LogType type, const std::string& message) { OnEngineLog(message, "", type); }

    std::shared_ptr<LogFile> _file;
};

}  // namespace Narvo
