#include "framework/client/log/LogWriter.h"

namespace Narvo {

void LogWriter::OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    if (_file && IsLogTypeEnabled(type)) _file->Append(type, condition, stackTrace);
}

void LogWriter::WriteTo(std::shared_ptr<LogFile> file) {
    Close();
    _file = std::move(file);
    if (_file) engine::Log::AddSink({this, &LogWriter::OnLine});
}

void LogWriter::Close() {
    engine::Log::RemoveSink({this, &LogWriter::OnLine});
    _file.reset();
}

}  // namespace Narvo
